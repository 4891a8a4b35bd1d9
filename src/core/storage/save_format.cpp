/*
 * Turns a save record into indented JSON text and back. One overloaded member list for each object
 * type drives both directions: the writer and the reader walk a value by its kind, scalar, list or
 * object, and give each object's list a visitor that handles one member at a time. Reading starts
 * from a default record and overwrites only what the text holds. The recursion ends at scalars,
 * and a value of the wrong kind ends the whole parse with an exception.
 */
#include "core/storage/save_format.h"

#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <ranges>
#include <stdexcept>

#include "common/utils/saturate.h"
#include "core/storage/storage_data.h"

namespace Core::Storage {
namespace {

// Lets one list serve a const object when writing and a mutable one when reading. The exact match
// also keeps the overloads from competing for a type.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// The members of each object of a file, in the order written. Reading and writing both follow these lists. A member
// marked `Optional` is written only when it differs from its default, so that a file that has no use for it reads as
// it did before the member existed.

struct Optional {};

void VisitMembers(Is<Meta::Tutorial::StepData> auto& key, auto visit) {
  visit("Sequence", key.Sequence);
  visit("Step", key.Step);
}

void VisitMembers(Is<TutorialStorageData> auto& row, auto visit) {
  visit("StepData", row.StepData);
  visit("IsComplete", row.IsComplete);
  visit("IsStarted", row.IsStarted);
}

void VisitMembers(Is<MetaStorageData> auto& record, auto visit) {
  visit("CurrentPlayerType", record.CurrentPlayerType);
  visit("SoftCurrencyAmount", record.SoftCurrencyAmount);
  visit("PlayerLevel", record.PlayerLevel);
  visit("PlayerExp", record.PlayerExp);
  visit("PlayerUpgradeBoughtCount", record.PlayerUpgradeBoughtCount);
  visit("LastOpenedLocationId", record.LastOpenedLocationId);
  visit("MuteSound", record.MuteSound);
  visit("MuteMusic", record.MuteMusic);
  visit("IsTutorialComplete", record.IsTutorialComplete);
  visit("TutorialStoragesData", record.TutorialStoragesData);
  // Left out while it is 0, which is also what a file without it reads as.
  visit("LastBankedRunNumber", record.LastBankedRunNumber, Optional{});
}

void VisitMembers(Is<Buffs::BuffTypeData> auto& key, auto visit) {
  visit("BuffType", key.BuffType);
  visit("BuffNumberInType", key.BuffNumberInType);
}

void VisitMembers(Is<GameLoop::RewardData> auto& row, auto visit) {
  visit("RewardType", row.RewardType);
  visit("Value", row.Value);
}

void VisitMembers(Is<GameLoop::CardRewardData> auto& row, auto visit) {
  visit("PlayerType", row.PlayerType);
  visit("Value", row.Value);
}

void VisitMembers(Is<GameLoopStorageData> auto& record, auto visit) {
  visit("LocationId", record.LocationId);
  visit("LevelId", record.LevelId);
  visit("BoughtBuffs", record.BoughtBuffs);
  visit("CoreGameCurrencyAmount", record.CoreGameCurrencyAmount);
  visit("PlayerMaxHealth", record.PlayerMaxHealth);
  visit("PlayerHealth", record.PlayerHealth);
  visit("PlayerDamage", record.PlayerDamage);
  visit("PlayerDefense", record.PlayerDefense);
  visit("RewardsData", record.RewardsData);
  visit("RunNumber", record.RunNumber, Optional{});
  // Stored as the enumerator's number, so a won run holds 2. Reordering the enumerators would
  // change the meaning of existing files.
  visit("Result", record.Result, Optional{});
  visit("WonCards", record.WonCards, Optional{});
}

void VisitMembers(Is<PlayerStorageData> auto& row, auto visit) {
  visit("PlayerType", row.PlayerType);
  visit("Level", row.Level);
  visit("CardCount", row.CardCount);
  visit("IsOpened", row.IsOpened);
}

void VisitMembers(Is<AllPlayerStorageData> auto& record, auto visit) {
  visit("PlayerStoragesData", record.PlayerStoragesData);
  visit("LastBankedRunNumber", record.LastBankedRunNumber, Optional{});
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
  // Enums are scalars too, and go out as their numbers.
  if constexpr (std::is_scalar_v<T>) {
    return value;
  } else if constexpr (std::ranges::range<T>) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& row : value) list.push_back(ToJson(row));
    return list;
  } else {
    auto object = nlohmann::ordered_json::object();
    VisitMembers(value, [&](const char* name, const auto& member, std::same_as<Optional> auto... optional) {
      // Without the mark the pack is empty and the member is written at any value. The comparison
      // is with the type's own zero value, not the initializer in the record, so only a member
      // whose default is 0, empty or the first enumerator may be marked. One that defaults to -1
      // would be dropped at 0 and read back as -1.
      if (sizeof...(optional) == 0 || member != std::remove_cvref_t<decltype(member)>{}) object[name] = ToJson(member);
    });
    return object;
  }
}

void Expect(bool isSo, const std::string& name, const char* what) {
  if (!isSo) throw std::runtime_error(name + " must be " + what);
}

// Not `ordered_json`: its objects copy their members as they grow, and that recursion overflows on a deep file.
template <class T>
void FromJson(const nlohmann::json& json, const std::string& name, T& value) {
  // Must come before the scalar branch, since bool is a scalar and would be asked for a number.
  if constexpr (std::is_same_v<T, bool>) {
    Expect(json.is_boolean(), name, "true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_scalar_v<T>) {
    // A number written as 3.0 passes and 2.5 is refused. The value is saturated to int before the
    // cast, as a plain cast of an oversized double would be undefined.
    Expect(json.is_number() && std::trunc(json.get<double>()) == json.get<double>(), name, "a whole number");
    value = static_cast<T>(Common::SaturateToInt(json.get<double>()));
  } else if constexpr (std::ranges::range<T>) {
    Expect(json.is_array(), name, "a list");
    // Rows are appended to what the list holds, so the list must start empty, as it does in a new
    // record.
    for (const nlohmann::json& row : json) FromJson(row, "a row of " + name, value.emplace_back());
  } else {
    Expect(json.is_object(), name, "an object");
    // The mark is accepted and ignored here, because when reading any member may be missing.
    VisitMembers(value, [&](const char* memberName, auto& member, std::same_as<Optional> auto...) {
      // A member that is present but null does not count as missing: it fails its type check and
      // throws.
      if (const auto found = json.find(memberName); found != json.end()) FromJson(*found, memberName, member);
    });
  }
}

}  // namespace

template <class Record>
std::string FormatRecord(const Record& record) {
  return ToJson(record).dump(2) + '\n';
}

template <class Record>
Record ParseRecord(std::string_view text) {
  Record record;
  // The parser throws on empty text, so that case is kept from it and yields the defaults.
  if (!text.empty()) FromJson(nlohmann::json::parse(text), "the record", record);
  return record;
}

// The template bodies are visible only here, so a new record type needs its two lines below, or
// its callers will not link.
template std::string FormatRecord(const AllPlayerStorageData&);
template std::string FormatRecord(const GameLoopStorageData&);
template std::string FormatRecord(const MetaStorageData&);
template AllPlayerStorageData ParseRecord(std::string_view);
template GameLoopStorageData ParseRecord(std::string_view);
template MetaStorageData ParseRecord(std::string_view);

}  // namespace Core::Storage
