/*
 * Adds cards to a hero's stored record and opens that hero, whatever the count.
 */
#include "core/storage/add_player_card_system.h"

#include "common/utils/saturate.h"

namespace Core::Storage {

void AddPlayerCardSystem::AddCards(Players::PlayerType playerType, int count) {
  PlayerStorageData& hero = _dataStorageSystem.GetStorageData<AllPlayerStorageData>().GetPlayerStorageData(playerType);
  hero.CardCount = Common::SaturatingAdd(hero.CardCount, count);
  hero.IsOpened = true;
  // Raised last, so listeners find both fields updated.
  OnAdd.Raise();
}

}  // namespace Core::Storage
