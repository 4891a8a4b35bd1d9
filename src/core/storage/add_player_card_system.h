/*
 * Hands out hero cards through the storage system, which is held by reference and must outlive
 * this object.
 */
#pragma once

#include "core/storage/interfaces.h"

namespace Core::Storage {

class AddPlayerCardSystem : public IAddPlayerCardSystem {
 public:
  explicit AddPlayerCardSystem(IDataStorageSystem& dataStorageSystem) : _dataStorageSystem(dataStorageSystem) {}

  void AddCards(Players::PlayerType playerType, int count) override;

 private:
  IDataStorageSystem& _dataStorageSystem;
};

}  // namespace Core::Storage
