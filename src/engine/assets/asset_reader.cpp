/*
 * Checks and converts single asset values, and turns each mismatch into an AssetError that names
 * the place. The As methods test the kind before they hand out a value, and the ReadValue
 * overloads build on them with range and format checks. Member marks the keys it is asked for, so
 * that RejectUnknownKeys, called after an object has been read, can find those that nobody wanted.
 */
#include "engine/assets/asset_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/assets/asset_node.h"

namespace Engine {

using Kind = AssetNode::Kind;

void AssetReader::Fail(std::string_view problem) const {
  throw AssetError(fmt::format("{}: {}", _node->Place, problem));
}

void AssetReader::Fail(std::string_view key, std::string_view problem) const {
  const int index = _node->IndexOf(key);
  // A key that exists is named by its own node's place, which after a merge may be in another file
  // than the parent. A missing key has no node, so its place is made up from the parent's.
  throw AssetError(fmt::format("{}: {}", index < 0 ? _node->PlaceOf(key) : _node->Children[index]->Place, problem));
}

void AssetReader::Expect(bool isSo, std::string_view what) const {
  if (!isSo) Fail(fmt::format("expected {}", what));
}

bool AssetReader::IsNumber() const { return _node->Type == Kind::Number; }
bool AssetReader::IsString() const { return _node->Type == Kind::String; }
bool AssetReader::IsArray() const { return _node->Type == Kind::Array; }

bool AssetReader::AsBool() const {
  Expect(_node->Type == Kind::Bool, "true or false");
  return _node->Number != 0;
}

double AssetReader::AsNumber() const {
  Expect(IsNumber(), "a number");
  return _node->Number;
}

const std::string& AssetReader::AsString() const {
  Expect(IsString(), "a text");
  return _node->Text;
}

std::size_t AssetReader::AsChoice(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, _node->Text);
  // A value that is no string fails here as well, whatever the search found.
  if (!IsString() || found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

std::size_t AssetReader::ItemCount() const {
  Expect(IsArray(), "a list");
  return _node->Children.size();
}

AssetReader AssetReader::Item(std::size_t index) const {
  Expect(index < ItemCount(), "a longer list");
  // The new reader only points into the node tree, so the tree must outlive it.
  return AssetReader(*_node->Children[index], _owner);
}

bool AssetReader::Has(std::string_view key) const {
  Expect(_node->Type == Kind::Object, "an object");
  return _node->IndexOf(key) >= 0;
}

AssetReader AssetReader::Member(std::string_view key) {
  if (!Has(key)) Fail(key, "this key is missing");
  const int index = _node->IndexOf(key);
  // The marks are sized at the first read; later calls change nothing here and keep earlier marks.
  // Has sets no mark, so merely testing for a key does not make it known.
  _isMemberRead.resize(_node->Keys.size());
  _isMemberRead[index] = true;
  return AssetReader(*_node->Children[index], _owner);
}

std::vector<std::string> AssetReader::Keys() const {
  Expect(_node->Type == Kind::Object, "an object");
  return _node->Keys;
}

void AssetReader::RejectUnknownKeys() const {
  Expect(_node->Type == Kind::Object, "an object");
  for (std::size_t index = 0; index < _node->Keys.size(); ++index) {
    // A reader whose Member was never called has no marks at all, so an index past their end
    // counts as unread.
    if (index >= _isMemberRead.size() || !_isMemberRead[index]) Fail(_node->Keys[index], "unknown key");
  }
}

const std::string& AssetReader::Place() const { return _node->Place; }

Object* AssetReader::Owner() const {
  // Comparing this count before and after a read tells whether the read asked for the owner.
  ++Detail::OwnerRequests();
  return _owner;
}

int& Detail::OwnerRequests() {
  static int count = 0;
  return count;
}

void ReadValue(AssetReader& in, bool& value) { value = in.AsBool(); }

void ReadValue(AssetReader& in, int& value) {
  const double number = in.AsNumber();
  // 3.0 passes and 3.5 fails. The range is tested before the cast, which would be undefined for a
  // number that an int cannot hold. The lowest int, -2147483648, is refused too, as its size is
  // one above the maximum.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    in.Fail("expected a whole number");
  }
  value = static_cast<int>(number);
}

void ReadValue(AssetReader& in, float& value) {
  // Tested as a double, before the conversion to float can round the number.
  if (std::abs(in.AsNumber()) > 1e9) in.Fail("this number is too large");
  value = static_cast<float>(in.AsNumber());
}

void ReadValue(AssetReader& in, std::string& value) { value = in.AsString(); }

void ReadValue(AssetReader& in, Vec2& value) {
  // Anything but a number must be a list of exactly two values; a plain 2 gives (2, 2).
  if (!in.IsNumber()) return in.Tuple(value.x, value.y);
  ReadValue(in, value.x);
  value.y = value.x;
}

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so #12g456 ends at the g, short
  // of the end, and is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha: #336699 becomes 336699ff, the same layout as eight digits.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  // Red sits in the top byte: for 336699ff a shift of 24 leaves 33 in hex, which is 51, and 51 /
  // 255 gives 0.2.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(AssetReader& in, Color& value) {
  const auto color = ParseColor(in.AsString());
  if (!color) in.Fail("expected a colour, #rrggbb or #rrggbbaa");
  value = *color;
}

}  // namespace Engine
