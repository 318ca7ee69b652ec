/*
 * Breaks a text into lines, shrinks it to its box and paints it into a bitmap. The constructor
 * settles the lines, em and block in local units, with y upwards; paint only reads them, so one
 * layout serves any pixel size. Widths are measured in ems, so the room for a line grows as the
 * letters shrink.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr Vec2 kOverhang{0.1f, 0.25f};  // in ems
// Letters are drawn larger than they are seen and then reduced, which places them between pixels.
constexpr float kOversampling = 1.5f;
constexpr unsigned kSmallestEm = 32;
constexpr unsigned kLargestEm = 512;

// Unlike split(), it keeps empty pieces.
std::vector<std::string> cutAt(char separator, const std::string& text) {
  // Starting with one piece means that even an empty text has a line, which sizeInEms relies on
  // when it subtracts one.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

// `room` is in ems; 0 breaks at line feeds only.
std::vector<std::string> breakLines(const TextSetting& setting, float room) {
  if (room == 0) return cutAt('\n', setting.text);
  std::vector<std::string> lines;
  for (const std::string& paragraph : cutAt('\n', setting.text)) {
    // Double spaces give empty words, so joining the words again restores them.
    const auto words = cutAt(' ', paragraph);
    // Taken whatever its width: a word too long for the room gets its own line and is left to the
    // shrinking.
    lines.push_back(words.front());
    for (const std::string& word : words | std::views::drop(1)) {
      std::string longer = lines.back() + ' ' + word;
      if (widthOf(setting.font, longer) + 2 * setting.outline <= room) {
        lines.back() = std::move(longer);
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

// Three lines at a spacing of 1.2 with an outline of 0.1 are 1 + 2.4 + 0.2 = 3.6 ems high.
Vec2 sizeInEms(const TextSetting& setting, const std::vector<std::string>& lines) {
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, widthOf(setting.font, line));
  return Vec2(width, 1 + setting.lineSpacing * (lines.size() - 1)) + 2 * setting.outline;
}

float largestEmThatFits(const TextSetting& setting, const std::vector<std::string>& lines) {
  const Vec2 size = sizeInEms(setting, lines);
  float em = setting.size;
  for (const int axis : {0, 1}) {
    // The second axis is tested at the em the first has left, so the tighter side decides.
    if (setting.box[axis] > 0 && size[axis] * em > setting.box[axis]) em = setting.box[axis] / size[axis];
  }
  return em;
}

// Smaller letters wrap into fewer lines, so sizes are tried from the largest down.
std::vector<std::string> fitLines(const TextSetting& setting) {
  if (!setting.wrap || setting.box.x <= 0 || setting.size <= 0) return breakLines(setting, 0);
  for (float em = setting.size;; em *= kShrinkStep) {
    auto lines = breakLines(setting, setting.box.x / em);
    // Accepts lines that need at most one more step of shrinking. The loop ends because the fitted
    // em stops changing once no paragraph needs breaking, while the tried em keeps falling.
    if (largestEmThatFits(setting, lines) >= em * kShrinkStep) return lines;
  }
}

// Lays `ink` over the sheet wherever the lettering covers it.
void stamp(Bitmap& sheet, const Bitmap& lettering, PixelSize corner, Pixel ink) {
  const PixelSize from = glm::max(-corner, 0);
  const PixelSize to = glm::min(lettering.size(), sheet.size() - corner);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const int cover = lettering.at(x, y).a * ink.a / 255;
      if (cover == 0) continue;
      Pixel& under = sheet.at(corner.x + x, corner.y + y);
      // What shows through of the pixel below: a cover of 128 over an opaque pixel keeps 127, and
      // the two weights add up to 255.
      const int kept = under.a * (255 - cover) / 255;
      const auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * cover + bottom * kept) / (cover + kept));
      };
      under = {mix(ink.b, under.b), mix(ink.g, under.g), mix(ink.r, under.r),
               static_cast<uint8_t>(cover + kept)};
    }
  }
}

}  // namespace

TextLayout::TextLayout(TextSetting wanted) : setting(std::move(wanted)) {
  const auto texts = fitLines(setting);
  em = largestEmThatFits(setting, texts);
  const Vec2 size = sizeInEms(setting, texts) * em;
  // Puts the pivot at the origin: a pivot of (0.5, 0.5) and a size of 4 by 2 span (-2, -1) to (2,
  // 1).
  block = {-setting.pivot * size, (1.0f - setting.pivot) * size};

  const float margin = setting.outline * em;
  // Centres the capitals in the first line's em: at a cap height of 0.7, the baseline is 0.85 ems
  // below the outline's margin.
  float baseline = block.max.y - margin - (1 + capHeightOf(setting.font)) / 2 * em;
  for (const std::string& text : texts) {
    const float width = widthOf(setting.font, text) * em;
    const float left = block.min.x + margin + (size.x - 2 * margin - width) * setting.pivot.x;
    lines.push_back({text, {left, baseline}, width});
    baseline -= setting.lineSpacing * em;
  }
}

Rect TextLayout::paintedArea() const { return {block.min - kOverhang * em, block.max + kOverhang * em}; }

Bitmap TextLayout::paint(PixelSize pixels, Color fill, Color outline) const {
  const Rect area = paintedArea();
  const auto seenEm = static_cast<unsigned>(pixels.y / area.size().y * em * kOversampling);
  // Rounding up to a power of two leaves just five letter sizes, from 32 to 512.
  const int pixelsPerEm = static_cast<int>(std::clamp(std::bit_ceil(seenEm), kSmallestEm, kLargestEm));
  const float scale = pixelsPerEm / em;
  Bitmap sheet(glm::ceil(area.size() * scale));

  const auto write = [&](int stroke, Color color) {
    for (const Line& line : lines) {
      if (line.width == 0) continue;
      const auto [bitmap, baseline] = letter(setting.font, line.text, pixelsPerEm, stroke);
      // Placed by middle and baseline, so outline and fill line up even if their bitmaps differ in
      // width. The y is flipped because rows run downwards.
      const PixelSize middle =
          glm::round(Vec2(line.start.x + line.width / 2 - area.min.x, area.max.y - line.start.y) * scale);
      stamp(sheet, bitmap, middle - PixelSize(bitmap.width / 2, baseline), Pixel::of(color));
    }
  };
  // All outlines go down before any fill, so no line's outline covers a neighbour's letters.
  if (const int stroke = static_cast<int>(std::lround(setting.outline * pixelsPerEm)); stroke > 0) {
    write(stroke, outline);
  }
  write(0, fill);
  return sheet.resized(pixels);
}

}  // namespace engine
