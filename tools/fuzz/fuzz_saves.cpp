// Any text is either refused with an exception, or read as a record that survives being written and read again.

#include <cstdint>

#include "core/storage/save_format.h"
#include "core/storage/storage_data.h"
#include "engine/core/log.h"

namespace {

using namespace Core::Storage;

template <class Record>
void Try(std::string_view text) {
  Record record;
  try {
    record = ParseRecord<Record>(text);
  } catch (const std::exception&) {
    return;
  }
  if (ParseRecord<Record>(FormatRecord(record)) != record) Engine::Panic("a record changed on its way through a file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Try<MetaStorageData>(text);
  Try<GameLoopStorageData>(text);
  Try<AllPlayerStorageData>(text);
  return 0;
}
