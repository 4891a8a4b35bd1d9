#pragma once

#include "engine/ui/text.h"

namespace Core::Shooting {

/// The power and the angle of the aim, shown beside the bow.
class ShootingPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> PanelTransform;

  void Read(Engine::AssetReader& in) override;

  void SetActive(bool value) { _panelGO->SetActive(value); }
  /// From 0 to 1.
  void SetPower(float powerPercent);
  void SetAngle(float angle);

 private:
  Engine::Ref<Engine::Object> _panelGO;
  Engine::Ref<Engine::Text> _powerText, _angleText;
};

}  // namespace Core::Shooting
