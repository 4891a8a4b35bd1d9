/*
 * Turns tagged UTF-8 text into placed letters and draws them. `Arranged` keeps the result until
 * the text or the rectangle changes, and lays the letters out at ever smaller sizes until they fit
 * or the minimum is reached. Measuring and drawing both read that one arrangement, so they agree.
 */
#include "engine/ui/text.h"

#include "engine/render/font.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.16f;  // a share of the size
constexpr Color Ink{0.169f, 0.129f, 0.251f, 1};
constexpr float ShrinkStep = 0.95f;

/// Calls `visit(bytes, color)` for each letter that shows. A '<' that opens no colour tag is a letter like any other.
template <class Visit>
void ForEachLetter(std::string_view text, Visit visit) {
  constexpr std::string_view Opening = "<color=", Closing = "</color>";
  std::optional<Color> color;
  while (!text.empty()) {
    if (text.starts_with(Closing)) {
      // Colours do not stack: a closing tag returns to the default, even after two openings.
      color.reset();
      text.remove_prefix(Closing.size());
      continue;
    }
    if (const std::size_t end = text.starts_with(Opening) ? text.find('>') : text.npos; end != text.npos) {
      color = ParseColor(text.substr(Opening.size(), end - Opening.size()));
      text.remove_prefix(end + 1);
      continue;
    }
    // Takes the first byte whatever it is, so malformed text still moves forward, then up to three
    // continuation bytes.
    std::size_t length = 1;
    while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xc0) == 0x80) ++length;
    visit(text.substr(0, length), color);
    text.remove_prefix(length);
  }
}

char32_t DecodeUtf8(std::string_view bytes) {
  // The mask strips the length bits of the first byte. For the bytes C3 A9 it is 0x1f, which
  // leaves 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t code = static_cast<unsigned char>(bytes[0]) & (bytes.size() == 1 ? 0x7f : 0x7f >> bytes.size());
  for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3f);
  return code;
}

}  // namespace

ENGINE_COMPONENT(Text);

void Text::Read(AssetReader& in) {
  in("text", _text);
  in("size", _size);
  in("minSize", _minSize);
  in("color", Color);
  in("wrap", _wraps);
  in("align", _align);
  in("outline", _outline);
  if (_size < 1) in.Fail("size", "must be 1 or more");
  if (_minSize < 1) in.Fail("minSize", "must be 1 or more");
  if (_outline < 0 || _outline > Font::MaxOutline) in.Fail("outline", fmt::format("must be 0 to {}", Font::MaxOutline));
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _arrangement.reset();
}

std::string Text::PlainText() const {
  std::string plain;
  ForEachLetter(_text, [&plain](std::string_view bytes, auto) { plain += bytes; });
  return plain;
}

float Text::FittedSize() const { return Arranged().Size; }
bool Text::Fits() const { return Arranged().Fits; }
Rect Text::InkRect() const { return Arranged().Ink; }

const Text::Arrangement& Text::Arranged() const {
  if (_arrangement && _arrangement->Area == Owner().LocalRect()) return *_arrangement;

  Arrangement& arrangement = _arrangement.emplace(Arrangement{.Area = Owner().LocalRect(), .Size = _size});
  ForEachLetter(_text, [&](std::string_view bytes, std::optional<Engine::Color> color) {
    arrangement.Letters.push_back({DecodeUtf8(bytes), color});
  });
  // From 40 the sizes go 40, 38, 36.1 and so on. `max` makes the last try exactly `_minSize`,
  // after which the loop ends whether or not the text fits.
  for (Arrange(arrangement); !arrangement.Fits && arrangement.Size > _minSize; Arrange(arrangement)) {
    arrangement.Size = std::max(arrangement.Size * ShrinkStep, _minSize);
  }
  return arrangement;
}

void Text::Arrange(Arrangement& arrangement) const {
  Font& font = Font::Get();
  std::vector<Letter>& letters = arrangement.Letters;
  const Rect& area = arrangement.Area;
  const float size = arrangement.Size;
  // Outlines would close the gaps between letters, so these stand a little further apart.
  const auto advance = [&](std::size_t index) { return (font.Advance(letters[index].Code) + _outline / 4) * size; };
  const float alignShare = static_cast<float>(_align) / 2;

  float widest = 0, baseline = 0;
  for (std::size_t start = 0; start < letters.size();) {
    std::size_t end = start, lastSpace = start;
    for (float width = 0; end < letters.size() && letters[end].Code != '\n'; ++end) {
      if (letters[end].Code == ' ') lastSpace = end;
      width += advance(end);
      // A line breaks at its last space. A single word that is too wide has none, so it overflows
      // and makes the text shrink instead.
      if (_wraps && width > area.Size().x && lastSpace > start) {
        end = lastSpace;
        break;
      }
    }

    float width = 0;
    for (std::size_t index = start; index < end; ++index) width += advance(index);
    widest = std::max(widest, width);
    if (start > 0) baseline -= LineHeight * size;
    float x = area.Min.x + (area.Size().x - width) * alignShare;
    for (std::size_t index = start; index < end; x += advance(index++)) letters[index].Origin = {x, baseline};
    // Skips the space or newline that ended the line, so it adds no width to either line, and a
    // newline at the very end opens no further line.
    start = end + 1;
  }

  // The block runs from the top of the first line's capitals to the last line's base.
  const float height = font.CapHeight() * size - baseline;
  const float top = area.Max.y - (area.Size().y - height) / 2;
  // Baselines were counted from 0 downwards; this puts the first one a capital's height below the
  // block's top.
  for (Letter& letter : letters) letter.Origin.y += top - font.CapHeight() * size;

  const float left = area.Min.x + (area.Size().x - widest) * alignShare;
  arrangement.Ink = {{left, top - height}, {left + widest, top}};
  // Without a frame there is no size to keep to, so such text is never shrunk.
  arrangement.Fits = !Owner().HasFrame() || letters.empty() || (widest <= area.Size().x && height <= area.Size().y);
}

void Text::Draw(Painter& painter) {
  const Arrangement& arrangement = Arranged();
  const Affine& world = Owner().World();
  const Vec2 margin(arrangement.Size);
  // `Ink` stops at the last baseline and leaves out outlines and descenders, so a margin of one
  // font size is added before the text is skipped as out of view.
  if (!painter.View().Overlaps(world.Bounds({arrangement.Ink.Min - margin, arrangement.Ink.Max + margin}))) return;

  // All the ink goes first, so that no letter's outline covers its neighbour.
  for (const bool isInk : {true, false}) {
    if (isInk && _outline == 0) continue;
    for (const Letter& letter : arrangement.Letters) {
      if (letter.Code <= ' ') continue;
      // The default colour starts opaque because the next line applies `Color.A` to everything;
      // otherwise an alpha of 0.5 would count twice and give 0.25.
      Engine::Color color = isInk ? Ink : letter.Color.value_or(Color.WithAlpha(1));
      color.A *= Color.A;
      painter.DrawGlyph(letter.Code, world, letter.Origin, arrangement.Size, isInk ? _outline : 0, color);
    }
  }
}

}  // namespace Engine
