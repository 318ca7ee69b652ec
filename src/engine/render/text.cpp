/*
 * Lays text out on demand and draws it as one picture, with an optional caret as a plain
 * rectangle. Layouts are kept until a setting differs, and are shared with the paint closures
 * handed to the canvas.
 */
#include "engine/render/text.h"

#include <bit>

#include "engine/render/canvas.h"
#include "engine/render/text_layout.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// In ems, from the baseline.
constexpr Rect kCaret{{-0.04f, -0.15f}, {0.04f, 0.85f}};
constexpr float kCaretGap = 0.08f;

Vec2 pivotOf(Anchor anchor) {
  // Needs the anchors numbered row by row from the upper left. Index 5 gives (1, 0.5): the right
  // edge, at half height.
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

std::string keyOf(const TextLayout& layout, Color fill, Color outline) {
  const auto bits = [](Color color) { return std::bit_cast<uint32_t>(Pixel::of(color)); };
  const TextSetting& setting = layout.setting;
  std::string key = fmt::format("text {} {} {} {} {:x} {:x}", static_cast<int>(setting.font), setting.pivot.x,
                                setting.lineSpacing, setting.outline, bits(fill), bits(outline));
  // These are the lines as laid out, so text that breaks elsewhere gets another key.
  for (const TextLayout::Line& line : layout.lines) key += '\n' + line.text;
  return key;
}

}  // namespace

REGISTER_COMPONENT(Text);

const TextLayout& Text::layout() const {
  TextSetting setting{text_, font, size, pivotOf(anchor), lineSpacing, outline, box, wrap};
  // A changed setting makes a new layout and leaves the old one untouched, since a waiting paint
  // closure may still hold it.
  if (!layout_ || layout_->setting != setting) layout_ = std::make_shared<TextLayout>(std::move(setting));
  return *layout_;
}

Rect Text::localBounds() const { return layout().block; }

void Text::draw(Canvas& canvas) const {
  // Must come before the closure below, which copies the `layout_` that this call fills.
  const TextLayout& laidOut = layout();
  const Frame& frame = owner().frame();
  if (!text_.empty()) {
    // Letters and outline are one picture, so that they fade as one.
    const Color fill(Vec3(color), 1);
    // Opacity goes into the tint and not into the key, so a fading text keeps its picture. A new
    // hue changes the fill, and with it the key.
    const Color tint = Color(1, 1, 1, color.a * dimming) * (material ? material->tint : kWhite);
    // Painted at the frame's end, by which time this text may have changed.
    const auto paint = [layout = layout_, fill, outline = outlineColor](PixelSize pixels) {
      return layout->paint(pixels, fill, outline);
    };
    canvas.draw({keyOf(laidOut, fill, outlineColor), paint}, frame, laidOut.paintedArea(), {tint, additive});
  }
  if (caret != Caret::None) {
    // Needs at least one line even when the text is empty, as the caret is drawn then too.
    const TextLayout::Line& last = laidOut.lines.back();
    const Vec2 foot = caret == Caret::AtStart ? laidOut.lines.front().start - Vec2(kCaretGap * laidOut.em, 0)
                                              : last.start + Vec2(last.width + kCaretGap * laidOut.em, 0);
    // With an em of 0.5, a caret at the end covers 0.02 to 0.06 past the last line.
    canvas.fill(frame, {foot + kCaret.min * laidOut.em, foot + kCaret.max * laidOut.em}, {shownColor()});
  }
}

void Text::load(const Fields& fields) {
  Drawable::load(fields);
  fields.read("text", text_);
  // Turns a backslash followed by an n into one line break: the backslash is erased and the n, now
  // in its place, is overwritten.
  for (std::size_t at = 0; (at = text_.find("\\n", at)) != std::string::npos;) text_.erase(at, 1)[at] = '\n';
  fields.read("font", font, {{"heading", Font::Heading}, {"body", Font::Body}});
  fields.read("size", size);
  fields.read("anchor", anchor,
              {{"upper-left", Anchor::UpperLeft},
               {"upper-center", Anchor::UpperCenter},
               {"upper-right", Anchor::UpperRight},
               {"left", Anchor::MiddleLeft},
               {"center", Anchor::MiddleCenter},
               {"right", Anchor::MiddleRight},
               {"lower-left", Anchor::LowerLeft},
               {"lower-center", Anchor::LowerCenter},
               {"lower-right", Anchor::LowerRight}});
  fields.read("lineSpacing", lineSpacing);
  fields.read("outline", outline);
  fields.read("outlineColor", outlineColor);
  fields.read("box", box);
  fields.read("wrap", wrap);
}

}  // namespace engine
