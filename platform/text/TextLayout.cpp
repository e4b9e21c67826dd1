/*
 * Breaks parsed atoms into lines, shrinks the whole until it fits, then walks the lines to give
 * each atom its pen position. Atoms and lines keep their full-size lengths throughout; `scale`
 * comes in only when they are compared with the box and placed. Line feeds, and the blanks at
 * which a line breaks, are left out of the result.
 */
#include "platform/text/TextLayout.h"

#include <limits>

#include "platform/text/Font.h"

namespace tarsel {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.2f;
constexpr float kFitSlack = 0.01f;

struct Line {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
  float em = 0;
};

Line MeasureLine(const std::vector<TextAtom>& atoms, size_t first, size_t end, float fontSize) {
  // An empty line has no atom to give it a height, so it takes the font size.
  Line line{first, end, 0, first == end ? fontSize : 0};
  for (size_t i = first; i < end; ++i) {
    line.width += atoms[i].advance;
    line.em = std::max(line.em, atoms[i].size);
  }
  return line;
}

/// Breaks at line feeds, and at the last blank (or else anywhere) before `limit` is passed.
std::vector<Line> BreakLines(const std::vector<TextAtom>& atoms, float limit, float fontSize) {
  std::vector<Line> lines;
  size_t first = 0;
  size_t lastBlank = 0;
  float width = 0;
  for (size_t i = 0; i < atoms.size();) {
    const char32_t character = atoms[i].character;
    if (character == U' ') lastBlank = i;
    width += atoms[i].advance;
    // A line takes its first atom however wide it is; otherwise the loop would never move on.
    const bool isFull = width > limit + kFitSlack && i > first;
    if (character != U'\n' && !isFull) {
      ++i;
      continue;
    }
    // With atoms 10 wide and a limit of 35, "ab cd" overflows at c: the line ends at the blank,
    // and c is measured again on the next. A blank at or before `first` does not count.
    const size_t end = character != U'\n' && lastBlank > first ? lastBlank : i;
    lines.push_back(MeasureLine(atoms, first, end, fontSize));
    const bool dropsSeparator = atoms[end].character == U'\n' || atoms[end].character == U' ';
    i = first = end + (dropsSeparator ? 1 : 0);
    width = 0;
  }
  lines.push_back(MeasureLine(atoms, first, atoms.size(), fontSize));
  return lines;
}

float LinePitch(const Line& line, const TextStyle& style) {
  return line.em * Font::kLineHeight * style.lineSpacing;
}

/// The first line counts one em, with its capitals in the middle of that.
Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
  // Two lines of 48 at spacing 1 are 48 + 57.6 = 105.6 high.
  Vec2 extent{0, lines.front().em - LinePitch(lines.front(), style)};
  for (const Line& line : lines) {
    extent = {std::max(extent.x, line.width), extent.y + LinePitch(line, style)};
  }
  return extent;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<TextAtom> parsed = ParseText(text, style.fontSize, style.rich);
  const Vec2 limit{box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit};
  std::vector<Line> lines;
  for (;; scale *= kShrinkStep) {
    // Advances are full size, so the limit grows instead: 300 at scale 0.5 wraps at 600.
    lines = BreakLines(parsed, style.wrap ? limit.x / scale : kNoLimit, style.fontSize);
    size = Extent(lines, style) * scale;
    const bool fits = size.x <= limit.x + kFitSlack && size.y <= limit.y + kFitSlack;
    // The last try is at about 0.194, the first step below 0.2, and is kept even if it does not
    // fit.
    if (fits || !style.shrink || scale < kSmallestScale) break;
  }

  const float across = static_cast<float>(style.align) / 2;
  const float down = static_cast<float>(style.verticalAlign) / 2;
  const float top = box.y - (box.y - size.y) * down;
  // With y running up, two centred lines of 48 in a box 200 high have their top at 152.8 and the
  // first baseline 41.64 below it, at 111.16.
  end.y = top - lines.front().em * scale * (1 + Font::kCapHeight) / 2;
  for (const Line& line : lines) {
    if (&line != &lines.front()) end.y -= LinePitch(line, style) * scale;
    end.x = (box.x - line.width * scale) * across;
    for (size_t i = line.first; i < line.end; ++i) {
      atoms.push_back({parsed[i], end + Vec2{0, parsed[i].rise * scale}});
      end.x += parsed[i].advance * scale;
    }
  }
}

}  // namespace tarsel
