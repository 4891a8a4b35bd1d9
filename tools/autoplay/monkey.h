#pragma once

#include <cstdint>

namespace Autoplay {

/// Plays like a careless child for that much game time, a quarter of an hour on each seed from the one given. Prints
/// a line for each seed, with a digest of its events and saves; returns false at the first thing that goes wrong.
bool RunMonkey(std::uint64_t firstSeed, double hours);

}  // namespace Autoplay
