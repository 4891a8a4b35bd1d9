#pragma once

#include <string>
#include <vector>

#include "core/character_statuses/character_status.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Core::CharacterStatuses {

/// The icon of one type of status, with the turns that it has left.
class CharacterStatusElement : public Engine::Component {
 public:
  void Read(Engine::AssetReader& in) override;

  CharacterStatusType StatusType() const { return _statusType; }
  void SetStartType(CharacterStatusType statusType) { _statusType = statusType; }
  void SetIconSprite(Engine::Sprite sprite) { _iconImage->Sprite = sprite; }
  void SetDuration(int value) { _durationText->SetText(std::to_string(value)); }
  void SetActive(bool value) { _panelGO->SetActive(value); }

 private:
  Engine::Ref<Engine::Image> _iconImage;
  Engine::Ref<Engine::Text> _durationText;
  Engine::Ref<Engine::Object> _panelGO;
  CharacterStatusType _statusType = CharacterStatusType::None;
};

/// The row of status icons in a character's panel. The status service fills it.
class CharacterStatusesPanel : public Engine::Component {
 public:
  std::vector<Engine::Ref<CharacterStatusElement>> StatusElements;
  Engine::Ref<Engine::Object> Container;

  void Read(Engine::AssetReader& in) override;

 private:
  Engine::Ref<Engine::Object> _panelGO;
};

}  // namespace Core::CharacterStatuses
