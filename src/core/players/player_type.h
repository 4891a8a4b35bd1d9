#pragma once

namespace Core::Players {

/// Saves hold these by number.
enum class PlayerType { None, Hero_1, Hero_2, Hero_3, Hero_4, Hero_5, Hero_6, Hero_7, Hero_8, Hero_9 };

}  // namespace Core::Players
