#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/sprite_artwork.h"
#include "engine/resources/sprite_library.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kWholeRowSlack = 1e-3f;  // of a tile

}  // namespace

REGISTER_COMPONENT(Sprite);

void Sprite::show(std::string_view imageName) {
  if (imageName.empty()) {
    image_ = nullptr;
  } else if (const SpriteImage* found = findSpriteImage(imageName, collection_)) {
    image_ = found;
    collection_ = found->collection;
  } else {
    reportMissing("sprite", imageName);
  }
}

void Sprite::show(int indexInCollection) {
  if (collection_ && indexInCollection >= 0 && indexInCollection < std::ssize(collection_->images)) {
    image_ = &collection_->images[indexInCollection];
  } else {
    reportMissing("sprite", fmt::format("{}:{}", collection_ ? collection_->name : "", indexInCollection));
  }
}

const std::string& Sprite::imageName() const {
  static const std::string kNone;
  return image_ ? image_->name : kNone;
}

int Sprite::imageIndex() const { return image_ ? image_->index : -1; }

Rect Sprite::localBounds() const {
  if (!image_) return Rect::around({0, 0}, size.value_or(Vec2(0)));
  if (!size) return image_->bounds;
  const Vec2 stretch = *size / image_->bounds.size();
  return {image_->bounds.min * stretch, image_->bounds.max * stretch};
}

void Sprite::draw(Canvas& canvas) const {
  if (!image_ || (size && (size->x <= 0 || size->y <= 0))) return;
  const Tint tint{shownColor(), additive};
  if (!size) return canvas.draw(artworkOf(*image_), owner().frame(), localBounds(), tint, fill);
  const auto& [left, top, right, bottom] = image_->slice;
  const bool plainTiles = tiled && fill >= 1 && left + top + right + bottom == 0;
  const Rect area = plainTiles ? tilesInView(canvas.view()) : localBounds();
  if (plainTiles && drawTileByTile(canvas, area, tint)) return;
  canvas.draw(artworkOf(*image_, area.size(), tiled), owner().frame(), area, tint, fill);
}

// A strip that reaches beyond the view, upright and whole rows high, is drawn one picture of a tile at a
// time: the tiles in view would make a picture up to three tiles wide, painted again as others scroll in.
bool Sprite::drawTileByTile(Canvas& canvas, const Rect& area, Tint tint) const {
  const Frame frame = owner().frame();
  const Vec2 tile = image_->bounds.size();
  const float rows = area.size().y / tile.y;
  const Rect whole = frame.bounds(localBounds());
  const bool beyondView = !canvas.view().contains(whole.min) || !canvas.view().contains(whole.max);
  if (!beyondView || frame.xAxis.y != 0 || frame.yAxis.x != 0 ||
      std::abs(rows - std::round(rows)) > kWholeRowSlack) {
    return false;
  }
  const Artwork artwork = artworkOf(*image_);
  for (float top = area.max.y; top > area.min.y + tile.y * kWholeRowSlack; top -= tile.y) {
    for (float left = area.min.x; left < area.max.x - tile.x * kWholeRowSlack; left += tile.x) {
      const float share = std::min(1.0f, (area.max.x - left) / tile.x);
      canvas.draw(artwork, frame, {{left, top - tile.y}, {left + tile.x, top}}, tint, share);
    }
  }
  return true;
}

// A long strip of tiles is painted only as far as it is seen, from the edge of a tile on, so that one picture
// of about the view's size serves while it scrolls.
Rect Sprite::tilesInView(const Rect& view) const {
  const Frame frame = owner().frame();
  Rect seen = Rect::around(frame.localPoint(view.min), Vec2(0));
  for (const Vec2 corner : {view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
    const Vec2 local = frame.localPoint(corner);
    seen = {glm::min(seen.min, local), glm::max(seen.max, local)};
  }
  // Tiles run from the left and from the top.
  const Rect whole = localBounds();
  const Vec2 tile = image_->bounds.size();
  const float left = whole.min.x + std::max(0.0f, std::floor((seen.min.x - whole.min.x) / tile.x)) * tile.x;
  const float top = whole.max.y - std::max(0.0f, std::floor((whole.max.y - seen.max.y) / tile.y)) * tile.y;
  const float right = std::min(whole.max.x, left + std::ceil((seen.max.x - left) / tile.x) * tile.x);
  const float bottom = std::max(whole.min.y, top - std::ceil((top - seen.min.y) / tile.y) * tile.y);
  if (left >= right || bottom >= top) return whole;
  return {{left, bottom}, {right, top}};
}

void Sprite::load(const Fields& fields) {
  Drawable::load(fields);
  if (fields.has("size")) size = fields.require<Vec2>("size");
  fields.read("tiled", tiled);
  fields.read("fill", fill);
  const auto name = fields.get("name", std::string());
  if (name.empty() || findSpriteImage(name)) return show(name);
  reportMissing("sprite", name, fields.place);
}

}  // namespace engine
