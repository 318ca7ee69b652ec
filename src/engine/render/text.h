#pragma once

#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/typeface.h"

namespace engine {

struct TextLayout;

// Which point of the text's block stands on the object. Lines are aligned to the same side.
enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class Caret { None, AtStart, AtEnd };

// Outlined text of one or more lines.
class Text : public Drawable {
 public:
  Font font = Font::Heading;
  float size = 0.45f;  // of the em, in world units
  Anchor anchor = Anchor::MiddleCenter;
  float lineSpacing = 1.2f;  // in ems
  float outline = 0.1f;      // in ems
  Color outlineColor = kInk;
  // The text shrinks until it fits. 0 leaves that side free.
  Vec2 box{0};
  // Breaks lines between words at the box's width, before shrinking.
  bool wrap = false;
  Caret caret = Caret::None;

  void set(std::string text) { text_ = std::move(text); }
  const std::string& value() const { return text_; }
  const TextLayout& layout() const;

  Rect localBounds() const override;
  void draw(Canvas& canvas) const override;
  void load(const Fields& fields) override;

 private:
  std::string text_;
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
