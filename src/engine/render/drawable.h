#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Canvas;

// A tint shared by all drawables that name it. It multiplies their own colour.
struct Material {
  Color tint = kWhite;

  static Material& named(std::string_view name);
};

// Something seen. Far things are drawn first, and at equal z the older first. Disable it to hide it.
class Drawable : public Component {
 public:
  Color color = kWhite;
  const Material* material = nullptr;
  bool additive = false;  // adds its light to what is behind
  float dimming = 1;      // multiplies its alpha, so that a Blink and a fade do not fight over it

  void setAlpha(float alpha) { color.a = alpha; }
  Color shownColor() const { return color * (material ? material->tint : kWhite) * Color(1, 1, 1, dimming); }

  virtual Rect localBounds() const = 0;
  virtual Rect bounds() const;  // in the world
  virtual void draw(Canvas& canvas) const = 0;

  void load(const Fields& fields) override;

 protected:
  void setLive(bool live) override;
};

// Where an object is seen in the world: its own live drawables, or failing those its descendants'.
std::optional<Rect> extentOf(const Object& object);

// Shows or hides the object's own drawables.
void setVisible(ObjectRef object, bool visible);

}  // namespace engine
