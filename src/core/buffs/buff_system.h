/*
 * Joins the shop screen to the purse, the storage, the tutorial and the sounds. `Initialize` has
 * to come before the shop is opened, as it finds the screen and listens to it, and `Clear` undoes
 * that. Taps arrive at the private handlers, which act only while `_isSelling` is set.
 */
#pragma once

#include "common/screens/interfaces.h"
#include "core/buffs/configs.h"
#include "core/buffs/interfaces.h"
#include "core/effects/configs.h"
#include "core/storage/interfaces.h"
#include "meta/currencies/interfaces.h"
#include "meta/sounds/interfaces.h"
#include "meta/tutorial/interfaces.h"

namespace Core::Buffs {

// Declared by name only, so users of this header do not pull in the screen's own.
class ChooseBuffPanel;
class ChooseBuffScreen;

/// Draws the shop's offers, sells one of them at each opening, and keeps what the run has bought.
class BuffSystem final : public IBuffSystem {
 public:
  using Purse = Meta::Currencies::ICurrencySystem<Meta::Currencies::CoreGameCurrency>;

  // Keeps references to its arguments, so all of them must outlive this object.
  BuffSystem(Common::IScreenManager& screenManager, Purse& currencySystem,
             Storage::IDataStorageSystem& dataStorageSystem, Meta::Tutorial::ITutorialSystem& tutorialSystem,
             Meta::Sounds::ISoundsSystem& soundsSystem, const BuffsConfig& buffsConfig,
             const Effects::EffectsConfig& effectsConfig);

  // This is the live list: a purchase or `ConsumeBuff` changes it, so do not consume while
  // iterating over it.
  const std::vector<const BuffConfig*>& BoughtBuffs() const override { return _boughtBuffs; }

  void Initialize() override;
  void Clear() override;
  void ShowChooseBuffScreen() override;
  void ConsumeBuff(const BuffConfig& buff) override;

 private:
  using Offers = std::vector<const BuffConfig*>;

  void Draw();
  Offers DrawOffers() const;
  void ShowShopHint(const Offers& offers);
  void FillCard(ChooseBuffPanel& card, const BuffConfig& offer) const;

  void RefreshButtonClick();
  void BuyBuff(BuffTypeData key);
  void CloseButtonClick();
  void CloseScreen();

  void ClearOfferMarks() const;
  bool IsTutorialShop() const;
  bool IsBought(const BuffConfig& buff) const;
  bool CanPay(int price) const;
  int RefreshCost() const;
  Engine::Sprite ButtonSprite(bool isActive) const;
  Engine::Color ButtonTextColor(bool isActive) const;
  std::vector<BuffTypeData>& SavedBuffs() const;

  Common::IScreenManager& _screenManager;
  Purse& _currencySystem;
  Storage::IDataStorageSystem& _dataStorageSystem;
  Meta::Tutorial::ITutorialSystem& _tutorialSystem;
  Meta::Sounds::ISoundsSystem& _soundsSystem;
  const BuffsConfig& _buffsConfig;
  const Effects::EffectsConfig& _effectsConfig;

  // Null if the manager has no such screen. `Draw` and `CloseScreen` use it unchecked, relying on
  // `_isSelling` being set only when it exists.
  Engine::Ref<ChooseBuffScreen> _screen;
  std::vector<const BuffConfig*> _boughtBuffs;
  int _refreshStep = 0;     // re-draws bought since the shop opened
  bool _isSelling = false;  // from an opening until a purchase or the close
  Engine::Scope _boughtAnimation;
};

}  // namespace Core::Buffs
