#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/storage/data_storage_system.h"
#include "core/storage/save_format.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "support/headless.h"

namespace Core::Storage {
namespace {

/// Records of very different lengths, so that a mix of two would show.
MetaStorageData Edition(int number) {
  MetaStorageData record{.SoftCurrencyAmount = number};
  record.TutorialStoragesData.resize(number % 2 == 0 ? 1 : 60);
  return record;
}

/// Saves one edition after another until it is killed, and sends the number of each that it has saved.
[[noreturn]] void SaveForEver(int firstNumber, int pipe) {
  DataStorageSystem storage;
  storage.LoadAsync();
  for (int number = firstNumber;; ++number) {
    storage.GetStorageData<MetaStorageData>() = Edition(number);
    storage.Save<MetaStorageData>();
    if (write(pipe, &number, sizeof(number)) < 0) _exit(1);
  }
}

TEST(KilledWhileSaving, AProcessKilledWhileItSavesLeavesTheOldRecordOrTheNewOne) {
  const Testing::Headless app;
  Engine::RandomStream dice(1);
  int saved = 0;
  for (int kill = 0; kill < 500; ++kill) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(saved + 1, ends[1]);
    close(ends[1]);

    ASSERT_EQ(read(ends[0], &saved, sizeof(saved)), sizeof(saved));
    usleep(dice.Between(0, 3000));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &saved, sizeof(saved)) > 0) {
    }
    close(ends[0]);

    const std::string text = Engine::Files::ReadText(Engine::Files::DataFolder() / SaveFileName<MetaStorageData>());
    ASSERT_TRUE(text == FormatRecord(Edition(saved)) || text == FormatRecord(Edition(saved + 1))) << text;
  }
}

}  // namespace
}  // namespace Core::Storage
