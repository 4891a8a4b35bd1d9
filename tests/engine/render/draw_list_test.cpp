/*
 * Checks how float colours, multiplied by a tint, become bytes, including values out of range,
 * infinite or not a number.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace Engine {
namespace {

// The scale is 256 with a cap at 255: 0.5 gives 128, and 0.1 tinted by 2 gives 51.2, cut to 51. A
// value that is not a number becomes 0.
TEST(ToBytes, RoundsEachChannelDownAndHoldsItBetweenNoneAndFull) {
  constexpr float NoNumber = std::numeric_limits<float>::quiet_NaN();
  constexpr float Endless = std::numeric_limits<float>::infinity();
  const struct {
    Color Given, Tint;
    SDL_Color Expected;
  } cases[] = {
      {{0, 0.5f, 1, 0.25f}, Color::White(), {0, 128, 255, 64}},
      {{0.999f, 1.5f, 1e9f, Endless}, Color::White(), {255, 255, 255, 255}},
      {{-0.2f, -0.0f, NoNumber, -Endless}, Color::White(), {0, 0, 0, 0}},
      {{0.5f, 1, 0.1f, 1}, {0.5f, 0.25f, 2, 0}, {64, 64, 51, 0}},
      {{1, 1, 1, 1}, {NoNumber, 0.75f, -1, 3}, {0, 192, 0, 255}},
  };
  for (const auto& [given, tint, expected] : cases) {
    const SDL_Color bytes = ToBytes(given, tint);
    EXPECT_EQ((std::array{bytes.r, bytes.g, bytes.b, bytes.a}),
              (std::array{expected.r, expected.g, expected.b, expected.a}))
        << given.R << " " << given.G << " " << given.B << " " << given.A;
  }
}

}  // namespace
}  // namespace Engine
