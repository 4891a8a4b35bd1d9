#pragma once

#include <cstdint>

#include "engine/core/module.h"

namespace Engine {

/// A small generator that gives the same numbers for a seed with every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : _state(seed) {}

  /// SplitMix64. Inline, since effects and landscapes draw several numbers for each thing that they draw, every frame.
  std::uint64_t Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }
  /// In (0, 1), so that `Value() <= chance` never passes a chance of 0 and always passes one of 1.
  float Value() { return (static_cast<float>(Next() >> 41) + 0.5f) / (1 << 23); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` to `max`, both included.
  int Between(int min, int max);
  /// From 0 up to, but not including, `count`.
  int Index(int count);

 private:
  std::uint64_t _state;
};

/// The game's own dice; see `RandomStream`.
namespace Random {

float Value();
float Range(float min, float max);
int Between(int min, int max);
int Index(int count);

/// Dice for what is only seen or heard, so that a new spark or sound never changes how a seeded game goes.
RandomStream& Cosmetic();

}  // namespace Random

struct Dice : Module<Dice> {
  explicit Dice(std::uint64_t seed) : Game(seed), Cosmetic(~seed) {}

  RandomStream Game;
  RandomStream Cosmetic;
};

}  // namespace Engine
