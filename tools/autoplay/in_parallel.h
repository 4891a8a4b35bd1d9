#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Autoplay {

/// Does `count` jobs, `width` at a time, each in a process of its own, since a process holds only one game. Returns
/// their answers in order. When a job throws or crashes, no more are begun and this throws `std::runtime_error`.
std::vector<std::string> InParallel(int count, int width, const std::function<std::string(int)>& job);

}  // namespace Autoplay
