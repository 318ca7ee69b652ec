#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// A stroke or a row of dots through some points.
class Line : public Drawable {
 public:
  std::vector<Vec2> points;
  bool worldSpace = false;  // the points are the world's, not the object's
  float width = 0.08f;      // in world units, whatever the object's scale
  float dotSpacing = 0;     // 0 draws it solid
  float endAlpha = 1;       // it fades to this share of its alpha along its length

  Rect localBounds() const override;
  Rect bounds() const override;
  void draw(Canvas& canvas) const override;
  void load(const Fields& fields) override;

 private:
  std::vector<Vec2> worldPoints() const;
};

}  // namespace engine
