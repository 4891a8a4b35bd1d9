#pragma once

#include <string>
#include <vector>

#include "engine/assets/config.h"
#include "engine/assets/template.h"

namespace Meta::Tutorial {

class TypeWriter;

enum class PointerActionType { None, ShootingDrag, Tapping, Idle };

struct PointerActionConfigData {
  Tutorial::PointerActionType PointerActionType = Tutorial::PointerActionType::None;
  Engine::Vec2 StartPosition{0};
  Engine::Vec2 TargetPosition{0};  // for a tap, from where the pointer stands
  float Duration = 0;

  void Read(Engine::AssetReader& in);
};

struct TutorialStepConfig : Engine::Config {
  int Sequence = 0;
  int Step = 0;
  bool TextTopPosition = false;
  std::string Text;
  bool ShowCursor = false;
  bool FollowTargetCursor = false;
  Engine::Vec2 StartCursorDeltaPosition{0};
  float ShowDelay = 1.5f;  // of a step with a target
  float PreShowDelay = 0;  // for the caller to wait before it asks for the step
  Tutorial::PointerActionType PointerActionType = Tutorial::PointerActionType::None;
  bool NeedTransparentSkipButton = false;

  void Read(Engine::AssetReader& in) override;
};

struct TutorialConfig : Engine::Config {
  Engine::Template<TypeWriter> TypeWriterTemplate;
  float TopPositionY = 2763;
  float BottomPositionY = 1000;
  float SkippableTutorialMinDuration = 0.3f;
  std::vector<const TutorialStepConfig*> StepConfigs;  // analytics number the steps in this order
  std::vector<PointerActionConfigData> PointerActionConfigsData;

  void Read(Engine::AssetReader& in) override;

  const TutorialStepConfig* GetTutorialStepConfig(int sequence, int step) const;
  const PointerActionConfigData* GetPointerActionConfigData(PointerActionType type) const;
};

}  // namespace Meta::Tutorial
