/*
 * Scans SVG text tag by tag, without building a tree, and keeps the root's measures, the
 * definitions and the top-level groups. The constructor does all the parsing and throws unless it
 * reaches the root's closing tag. The root is read before its children because their pivots depend
 * on its size and default pivot. Whole and Parts then assemble sprites from what was kept.
 */
#include "engine/assets/svg_file.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

constexpr auto Nowhere = std::string_view::npos;

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != Nowhere; at = tag.find(name, at + 1)) {
    const std::string_view rest = tag.substr(at + name.size());
    const bool isWholeName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    // The space before and '=' after keep "id" from matching inside "data-id". For id="head",
    // rest[1] is the quote, and the text up to the next such quote is head.
    if (isWholeName && rest.size() > 2 && rest[0] == '=') return rest.substr(2, rest.find(rest[1], 2) - 2);
  }
  return std::nullopt;
}

template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(std::string_view tag, std::string_view name) {
  auto text = Attribute(tag, name);
  if (!text) return std::nullopt;
  std::array<float, Count> numbers{};
  for (float& number : numbers) {
    // At the end of the text the search gives npos, so min leaves an empty view and from_chars
    // reports the missing number.
    text->remove_prefix(std::min(text->find_first_not_of(" ,"), text->size()));
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // Written as a negated comparison so that NaN, which from_chars accepts, fails too.
    if (error != std::errc() || !(std::abs(number) < 1e5f)) {
      throw AssetError(fmt::format("{}: expected {} numbers", name, Count));
    }
    text->remove_prefix(static_cast<std::size_t>(end - text->data()));
  }
  return numbers;
}

}  // namespace

SvgFile::SvgFile(std::string text) {
  const std::string_view all = text;
  int depth = 0;
  std::size_t rootStart = 0, elementStart = 0;
  std::string_view elementTag;
  for (std::size_t start = all.find('<'), end = 0; start != Nowhere; start = all.find('<', end)) {
    // A comment may contain '>', so it ends only at "-->".
    const std::string_view closer = all.substr(start).starts_with("<!--") ? "-->" : ">";
    end = all.find(closer, start);
    if (end == Nowhere) break;
    end += closer.size();
    const std::string_view tag = all.substr(start, end - start);
    if (tag[1] == '!' || tag[1] == '?') continue;

    const bool opens = tag[1] != '/';
    if (opens && depth == 0) {
      rootStart = start;
      ReadRoot(tag);
    } else if (opens && depth == 1) {
      elementStart = start;
      elementTag = tag;
    }
    if (opens) ++depth;
    if (opens && !tag.ends_with("/>")) continue;

    // A self-closing tag gets here in the same pass that opened it: a <path/> under the root takes
    // depth from 1 to 2 and back to 1, and so counts as a whole element.
    if (--depth == 1) ReadTopLevel(elementTag, all.substr(elementStart, end - elementStart));
    if (depth == 0 && tag == "</svg>") {
      // Starts at the root tag, so an XML declaration before it is dropped.
      _whole.Svg = all.substr(rootStart, end - rootStart);
      return;
    }
    if (depth <= 0) break;
  }
  throw AssetError("svg: not a whole SVG picture");
}

void SvgFile::ReadRoot(std::string_view tag) {
  const auto box = Numbers<4>(tag, "viewBox");
  // The origin must be 0 0 because PivotIn flips y using the height alone.
  if (!tag.starts_with("<svg") || !box || (*box)[0] != 0 || (*box)[1] != 0 || (*box)[2] < 1 || (*box)[3] < 1) {
    throw AssetError("viewBox: expected \"0 0 width height\" on the svg element");
  }
  _rootTag = tag;
  // Set before the pivot, since PivotIn reads the height from here.
  _whole.Size = {(*box)[2], (*box)[3]};
  _whole.Pivot = PivotIn(tag, _whole.Size / 2.0f);
  if (const auto slice = Numbers<4>(tag, "data-slice")) {
    // The file lists left, top, right, bottom: "10 20 30 40" gives SliceMin (10, 40) and SliceMax
    // (30, 20).
    const auto [left, top, right, bottom] = *slice;
    _whole.SliceMin = {left, bottom};
    _whole.SliceMax = {right, top};
  }
}

void SvgFile::ReadTopLevel(std::string_view tag, std::string_view element) {
  if (tag.starts_with("<defs")) _definitions += element;
  const auto id = Attribute(tag, "id");
  if (tag.starts_with("<g") && id)
    _groups.push_back({std::string(*id), PivotIn(tag, _whole.Pivot), std::string(element)});
}

Vec2 SvgFile::PivotIn(std::string_view tag, Vec2 byDefault) const {
  const auto pivot = Numbers<2>(tag, "data-pivot");
  // SVG counts y downwards and sprites upwards: in a picture 200 high, "50 30" becomes (50, 170).
  return pivot ? Vec2((*pivot)[0], _whole.Size.y - (*pivot)[1]) : byDefault;
}

SpriteAsset SvgFile::Whole(const std::string& name) const {
  SpriteAsset sprite = _whole;
  sprite.Name = name;
  return sprite;
}

NamedList<SpriteAsset> SvgFile::Parts(const std::string& name) const {
  NamedList<SpriteAsset> parts;
  for (const Group& group : _groups) {
    // The group is wrapped in the root's own tag, so it keeps its place on the full canvas, and
    // Size is that of the file. Slice borders are not passed on to parts.
    parts.emplace_back(group.Id, SpriteAsset{.Name = name + "#" + group.Id,
                                             .Size = _whole.Size,
                                             .Pivot = group.Pivot,
                                             .FilePivot = _whole.Pivot,
                                             .IsPart = true,
                                             .Svg = _rootTag + _definitions + group.Text + "</svg>"});
  }
  return parts;
}

}  // namespace Engine
