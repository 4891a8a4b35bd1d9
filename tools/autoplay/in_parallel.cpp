/*
 * Forks a child for each job, which hands its answer back through a file named by the job's index
 * in a temporary folder. One loop both starts children, while there is room and nothing has
 * failed, and waits for one to end; the map from process id to index leads each ending to its slot
 * in the answers. After a failure it still waits for the children that run, and only then throws.
 */
#include "autoplay/in_parallel.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/platform/files.h"
#include "support/headless.h"

namespace Autoplay {
namespace {

/// The child's whole life. It leaves by `_exit`, so as not to tidy away what belongs to its parent.
[[noreturn]] void Work(const std::function<std::string(int)>& job, int index, const std::filesystem::path& answer) {
  int status = 0;
  try {
    std::ofstream(answer) << job(index);
  } catch (const std::exception& error) {
    std::ofstream(answer) << error.what();
    status = 1;
  }
  // `_exit` flushes no stdio buffers, so what the job printed would be lost without this.
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

std::vector<std::string> InParallel(int count, int width, const std::function<std::string(int)>& job) {
  const Testing::TemporaryFolder folder;
  const auto fileOf = [&folder](int index) { return folder.Path() / std::to_string(index); };
  std::vector<std::string> answers(count);
  std::map<pid_t, int> running;
  std::string failure;

  for (int next = 0; !running.empty() || (next < count && failure.empty());) {
    if (next < count && failure.empty() && static_cast<int>(running.size()) < width) {
      // Text still buffered here would be copied into the child and printed twice.
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) Work(job, next, fileOf(next));
      if (child < 0) failure = "no process can be started";
      if (child > 0) running[child] = next++;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (!ended) continue;
    const int index = ended.mapped();
    answers[index] = WIFEXITED(status) ? Engine::Files::ReadText(fileOf(index)) : "the game crashed";
    if (status != 0 && failure.empty()) failure = fmt::format("player {}: {}", index + 1, answers[index]);
  }
  if (!failure.empty()) throw std::runtime_error(failure);
  return answers;
}

}  // namespace Autoplay
