#pragma once

#include <string>
#include <string_view>

namespace Core::Storage {

// The text of a save file, for each of the three records.

template <class Record>
std::string FormatRecord(const Record& record);

/// A missing member keeps its default and an unknown one is ignored; empty text is a new record. Any other text that
/// is not such a record throws a `std::exception`.
template <class Record>
Record ParseRecord(std::string_view text);

}  // namespace Core::Storage
