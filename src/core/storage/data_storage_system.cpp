/*
 * Reads the three save records from files in the data folder and writes them back. Failures are
 * logged and not thrown on: a failed read gives a default record, a failed write gives `false`.
 */
#include "core/storage/data_storage_system.h"

#include "core/storage/save_format.h"
#include "engine/platform/files.h"

namespace Core::Storage {
namespace {

template <class Record>
Record ReadFile() {
  const std::filesystem::path path = Engine::Files::DataFolder() / SaveFileName<Record>();
  try {
    // A missing file is only a warning, while one that cannot be read or parsed is an error; both
    // end in the default record below.
    if (std::filesystem::exists(path)) return ParseRecord<Record>(Engine::Files::ReadText(path));
    Engine::Log::Warning("Загружаемый файл не найден {0}", Record::TypeName);
  } catch (const std::exception& error) {
    Engine::Log::Error("При загрузке {0}, получена ошибка {1}", Record::TypeName, error.what());
  }
  return {};
}

}  // namespace

// The files are tiny and the loading screen is up, so they are read at once.
Engine::Task DataStorageSystem::LoadAsync() {
  _storagesData = {ReadFile<AllPlayerStorageData>(), ReadFile<GameLoopStorageData>(), ReadFile<MetaStorageData>()};
  // Set before the records are taken up, since `WriteFile` refuses to write until then.
  _isLoaded = true;
  TakeUpLoadedRecords();
  return {};
}

void DataStorageSystem::ClearAll() {
  _storagesData = {};
  // Lets the saves below through even if `LoadAsync` has never run.
  _isLoaded = true;
  TakeUpLoadedRecords();
  Save<AllPlayerStorageData>();
  Save<GameLoopStorageData>();
  Save<MetaStorageData>();
  // Comes after the saves, so listeners run once the defaults have been offered to all three
  // files.
  OnClearAll.Raise();
}

template <class Record>
bool DataStorageSystem::WriteFile(const Record& record) const {
  // Returns `false` itself, so a failing branch can log and leave in one statement.
  const auto report = [](std::string_view problem) {
    Engine::Log::Error("При сохранении {0}, получена ошибка {1}", Record::TypeName, problem);
    return false;
  };
  if (!_isLoaded) return report("the saves have not been loaded yet");
  try {
    Engine::Files::WriteText(Engine::Files::DataFolder() / SaveFileName<Record>(), FormatRecord(record));
    return true;
  } catch (const std::exception& error) {
    return report(error.what());
  }
}

// A virtual method cannot be a template, so each record type needs its own overload here.
bool DataStorageSystem::Write(const AllPlayerStorageData& record) { return WriteFile(record); }
bool DataStorageSystem::Write(const GameLoopStorageData& record) { return WriteFile(record); }
bool DataStorageSystem::Write(const MetaStorageData& record) { return WriteFile(record); }

}  // namespace Core::Storage
