/*
 * Turns a string into atoms in one pass, each carrying the size, rise and colour in force at its
 * place. At a '<' the parser first tries the text up to the next '>' as a tag; if that fails, the
 * '<' is an ordinary character and reading goes on right after it. Advances are worked out here,
 * so the layout only has to add them up.
 */
#include "platform/text/RichText.h"

#include <utf8.h>

#include <charconv>

#include "platform/base/HexColor.h"
#include "platform/text/Font.h"

namespace tarsel {
namespace {

/// "120%" and "0.5em" count in `em`; a bare number is screen units.
std::optional<float> ParseLength(std::string_view text, float em) {
  // With an em of 48, "120%" gives 57.6 and "0.5em" gives 24. An unknown unit or a number that is
  // not finite gives no length, and the tag is then refused.
  float number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc{} || !std::isfinite(number)) return std::nullopt;
  const std::string_view unit(result.ptr, end);
  if (unit == "%") return number * em / 100;
  if (unit == "em") return number * em;
  return unit.empty() ? std::optional(number) : std::nullopt;
}

InlineMetrics MetricsOf(const Sprite& sprite) {
  if (const auto& own = sprite.GetTexture()->inlineMetrics) return *own;
  // Without metrics of its own a sprite is 0.9 em tall and centred on the capitals, so its bottom
  // is at (0.735 - 0.9) / 2 = -0.0825 em. A square one advances 0.98 em.
  constexpr float kHeight = 0.9f;
  constexpr float kGap = 0.04f;
  const float width = kHeight * sprite.Size().x / sprite.Size().y;
  return {{kGap, (Font::kCapHeight - kHeight) / 2}, kHeight, width + 2 * kGap};
}

class Parser {
 public:
  explicit Parser(float fontSize) : sizes_{fontSize} {}

  std::vector<TextAtom> Parse(std::string_view text, bool rich) {
    while (offset_ < text.size()) {
      const std::string_view rest = text.substr(offset_);
      const size_t close = rich && rest.front() == '<' ? rest.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1))) {
        // `offset_` moves only after the tag is applied, so a sprite or gap records the position
        // of its '<'.
        offset_ += close + 1;
      } else {
        offset_ += AddCharacter(rest);
      }
    }
    return std::move(atoms_);
  }

 private:
  TextAtom& Add(float advance) {
    return atoms_.emplace_back(TextAtom{.size = sizes_.back(),
                                        .advance = advance,
                                        .rise = rise_,
                                        .color = color_,
                                        .byteOffset = offset_});
  }

  /// Returns the bytes used.
  size_t AddCharacter(std::string_view text) {
    // A broken sequence uses up one byte and becomes U+FFFD, so the parser always moves on. Line
    // feeds become atoms of no width for the layout to break at; other control characters below
    // the space are dropped.
    const char* at = text.data();
    char32_t character = U'\uFFFD';
    try {
      character = utf8::next(at, text.data() + text.size());
    } catch (const utf8::exception&) {
      at = text.data() + 1;
    }
    const bool isControl = character < U' ';
    if (!isControl || character == U'\n') {
      Add(isControl ? 0 : Font::Get().Advance(character) * sizes_.back()).character = character;
    }
    return at - text.data();
  }

  bool AddSprite(std::string_view name) {
    const Sprite sprite = Sprite::Find("Sprites/Inline/" + std::string(name));
    if (!sprite) return false;
    const InlineMetrics metrics = MetricsOf(sprite);
    const float em = sizes_.back();
    const Vec2 corner = metrics.offset * em;
    TextAtom& atom = Add(metrics.advance * em);
    atom.sprite = sprite;
    atom.spriteBox =
        Rect::Between(corner, corner + sprite.Size() * (metrics.height * em / sprite.Size().y));
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return ApplyClosingTag(tag);
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);

    if (name == "sprite name") return AddSprite(value);
    if (name == "color") return (color_ = ParseHexColor(value)).has_value();
    // Sizes refer to the base font size, so they do not multiply when nested: with a base of 48,
    // 50% inside 200% is 24. Spaces and offsets refer to the current size.
    const auto length = ParseLength(value, name == "size" ? sizes_.front() : sizes_.back());
    if (!length) return false;
    if (name == "size") {
      sizes_.push_back(*length);
    } else if (name == "space") {
      Add(*length);
    } else if (name == "voffset") {
      rise_ = *length;
    } else {
      return false;
    }
    return true;
  }

  bool ApplyClosingTag(std::string_view tag) {
    if (tag == "/size") {
      // The base size must stay, as `sizes_.back()` needs an element; a surplus closing tag has no
      // effect.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (tag == "/voffset") {
      rise_ = 0;
    } else if (tag == "/color") {
      color_.reset();
    } else {
      return false;
    }
    return true;
  }

  std::vector<TextAtom> atoms_;
  std::vector<float> sizes_;
  std::optional<Color> color_;
  float rise_ = 0;
  size_t offset_ = 0;
};

}  // namespace

std::vector<TextAtom> ParseText(std::string_view text, float fontSize, bool rich) {
  return Parser(fontSize).Parse(text, rich);
}

}  // namespace tarsel
