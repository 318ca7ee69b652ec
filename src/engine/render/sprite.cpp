#include "engine/render/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite_artwork.h"
#include "engine/resources/sprite_library.h"
#include "engine/scene/object.h"

namespace engine {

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
  canvas.draw(size ? artworkOf(*image_, *size, tiled) : artworkOf(*image_), owner().frame(), localBounds(),
              {shownColor(), additive}, fill);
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
