/*
 * Draws whole numbers from a stream, and forwards the free functions to the live `Dice`, without
 * which they panic.
 */
#include "engine/core/random.h"

namespace Engine {

int RandomStream::Between(int min, int max) {
  if (max <= min) return min;
  // Counted in 64 bits, since the full int range overflows 32. From -2 to 3 the count is 6, and a
  // draw of 10 gives -2 + 10 % 6 = 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

int RandomStream::Index(int count) { return count > 0 ? Between(0, count - 1) : 0; }

float Random::Value() { return Dice::Get().Game.Value(); }
float Random::Range(float min, float max) { return Dice::Get().Game.Range(min, max); }
int Random::Between(int min, int max) { return Dice::Get().Game.Between(min, max); }
int Random::Index(int count) { return Dice::Get().Game.Index(count); }
RandomStream& Random::Cosmetic() { return Dice::Get().Cosmetic; }

}  // namespace Engine
