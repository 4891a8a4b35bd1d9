#pragma once

namespace Engine::Haptics {

enum class Kind { MediumImpact, Success, Warning };

/// Looks for a device that can rumble.
void Initialize();
void Play(Kind kind);

}  // namespace Engine::Haptics
