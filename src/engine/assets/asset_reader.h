#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Engine {

class Object;
struct AssetNode;

/// A broken or missing asset. The message names the file and the key.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// True for the kinds of field that point at something (`Ref`, `Template`, a config), which an asset must set.
template <class T>
inline constexpr bool IsLink = std::is_pointer_v<T>;

/// One value in an asset file. A type reads itself from it with a `Read(AssetReader&)` method that names each key, or
/// with a `ReadValue(AssetReader&, T&)` overload when it is not written as a JSON object. A key that nobody names is
/// an error, and so is a value of the wrong type.
class AssetReader {
 public:
  /// `owner` is the object from which references are looked up, when a component is being read.
  explicit AssetReader(const AssetNode& node, Object* owner = nullptr) : _node(&node), _owner(owner) {}

  /// A missing key leaves the field at its default, except that a link must be there.
  template <class T>
  void operator()(std::string_view key, T& field) {
    IsLink<T> ? Required(key, field) : Optional(key, field);
  }

  template <class T>
  void Optional(std::string_view key, T& field) {
    if (!Has(key)) return;
    AssetReader member = Member(key);
    ReadValue(member, field);
  }

  template <class T>
  void Required(std::string_view key, T& field) {
    AssetReader member = Member(key);
    ReadValue(member, field);
  }

  /// Rejects the asset for a reason of the caller's own, naming this value or one of its keys.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

  // For `ReadValue` overloads. Each fails when the value is of another kind.
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool AsBool() const;
  double AsNumber() const;
  const std::string& AsString() const;
  std::size_t AsChoice(std::span<const std::string_view> names) const;
  std::size_t ItemCount() const;
  AssetReader Item(std::size_t index) const;
  /// Reads an array of exactly these values: `in.Tuple(key.Time, key.Value)`.
  template <class... Fields>
  void Tuple(Fields&... fields) const;
  bool Has(std::string_view key) const;
  AssetReader Member(std::string_view key);
  std::vector<std::string> Keys() const;
  /// Fails on the first key that `Member` was never asked for.
  void RejectUnknownKeys() const;

  /// The file and the key.
  const std::string& Place() const;
  /// The object from which references are looked up. Fields that ask for it depend on their template's tree, so each
  /// copy of the template reads them again.
  Object* Owner() const;

 private:
  void Expect(bool isSo, std::string_view what) const;

  const AssetNode* _node;
  Object* _owner;
  std::vector<bool> _isMemberRead;
};

namespace Detail {
/// How many times `AssetReader::Owner` has been asked. Assets are read on one thread.
int& OwnerRequests();
}  // namespace Detail

void ReadValue(AssetReader& in, bool& value);
void ReadValue(AssetReader& in, int& value);
void ReadValue(AssetReader& in, float& value);
void ReadValue(AssetReader& in, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(AssetReader& in, Vec2& value);
/// `"#rrggbb"` or `"#rrggbbaa"`.
void ReadValue(AssetReader& in, Color& value);

/// The colour that `#rrggbb` or `#rrggbbaa` spells, if it is one.
std::optional<Color> ParseColor(std::string_view text);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(AssetReader& in, Enum& value) { value = static_cast<Enum>(in.AsChoice(EnumNames<Enum>)); }

template <class T>
requires requires(T& value, AssetReader& in) { value.Read(in); }
void ReadValue(AssetReader& in, T& value) {
  value.Read(in);
  in.RejectUnknownKeys();
}

template <class T>
void ReadValue(AssetReader& in, std::optional<T>& value) {
  ReadValue(in, value.emplace());
}

template <class T>
void ReadValue(AssetReader& in, std::vector<T>& values) {
  values.clear();
  values.resize(in.ItemCount());
  for (std::size_t index = 0; index < values.size(); ++index) {
    AssetReader item = in.Item(index);
    ReadValue(item, values[index]);
  }
}

/// A JSON object whose keys are names of the designer's choice, in the order written.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

template <class T>
void ReadValue(AssetReader& in, NamedList<T>& values) {
  values.clear();
  for (const std::string& name : in.Keys()) in.Required(name, values.emplace_back(name, T{}).second);
}

template <class... Fields>
void AssetReader::Tuple(Fields&... fields) const {
  if (ItemCount() != sizeof...(Fields)) Fail("expected a list of " + std::to_string(sizeof...(Fields)) + " values");
  std::size_t index = 0;
  const auto readNext = [&](auto& field) {
    AssetReader item = Item(index++);
    ReadValue(item, field);
  };
  (readNext(fields), ...);
}

}  // namespace Engine
