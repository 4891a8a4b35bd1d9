#pragma once

#include <string>

#include "core/storage/interfaces.h"

namespace Core::Storage {

/// The name of a record's file in the data folder.
template <class Record>
std::string SaveFileName() {
  return std::string(Record::TypeName) + ".json";
}

class DataStorageSystem : public IDataStorageSystem {
 public:
  Engine::Task LoadAsync() override;
  void ClearAll() override;

 private:
  bool Write(const AllPlayerStorageData& record) override;
  bool Write(const GameLoopStorageData& record) override;
  bool Write(const MetaStorageData& record) override;

  template <class Record>
  bool WriteFile(const Record& record) const;

  bool _isLoaded = false;  // until then, a save would replace the player's progress with defaults
};

}  // namespace Core::Storage
