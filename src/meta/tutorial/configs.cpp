/*
 * Reads the tutorial's settings and finds rows in them: a step by its two numbers together, a
 * pointer motion by its type. TutorialSystem looks a step up here before it shows or delays it,
 * and does nothing when it gets null.
 */
#include "meta/tutorial/configs.h"

#include "common/utils/lookup.h"
#include "meta/tutorial/type_writer.h"

namespace Meta::Tutorial {

void PointerActionConfigData::Read(Engine::AssetReader& in) {
  in("_pointerActionType", PointerActionType);
  in("_startPosition", StartPosition);
  in("_targetPosition", TargetPosition);
  in("_duration", Duration);
}

void TutorialStepConfig::Read(Engine::AssetReader& in) {
  in("_sequence", Sequence);
  in("_step", Step);
  in("_textTopPosition", TextTopPosition);
  in("_text", Text);
  in("_showCursor", ShowCursor);
  in("_followTargetCursor", FollowTargetCursor);
  in("_startCursorDeltaPosition", StartCursorDeltaPosition);
  in("_showDelay", ShowDelay);
  in("_preShowDelay", PreShowDelay);
  in("_pointerActionType", PointerActionType);
  in("_needTransparentSkipButton", NeedTransparentSkipButton);
}

void TutorialConfig::Read(Engine::AssetReader& in) {
  in("_typeWriterTemplate", TypeWriterTemplate);
  in("_topPositionY", TopPositionY);
  in("_bottomPositionY", BottomPositionY);
  in("_skippableTutorialMinDuration", SkippableTutorialMinDuration);
  in.Required("_stepConfigs", StepConfigs);
  in("_pointerActionConfigsData", PointerActionConfigsData);
}

const TutorialStepConfig* TutorialConfig::GetTutorialStepConfig(int sequence, int step) const {
  // Both numbers must match: a request for sequence 2, step 1 passes over the row of sequence 2,
  // step 0.
  const TutorialStepConfig* found = Common::FindRowIf(StepConfigs, [&](const TutorialStepConfig& config) {
    return config.Sequence == sequence && config.Step == step;
  });
  if (!found) Engine::Log::Error("Не удалось получить конфиг шага туториала по номеру {0}", sequence);
  // Points at the config listed in StepConfigs, not at a copy; TutorialSystem::Show later looks
  // for this address to number the step.
  return found;
}

// When this gives null, the pointer is shown without any motion.
const PointerActionConfigData* TutorialConfig::GetPointerActionConfigData(PointerActionType type) const {
  return Common::FindRowOrLog(PointerActionConfigsData, &PointerActionConfigData::PointerActionType, type,
                              "Не удалось получить данные конфига действия поинтера по типу {0}");
}

}  // namespace Meta::Tutorial
