#pragma once

namespace Meta::Tutorial {

/// The key of a tutorial step.
struct StepData {
  int Sequence = 0;
  int Step = 0;

  bool operator==(const StepData&) const = default;
};

}  // namespace Meta::Tutorial
