/*
 * Gives drawables their shared behaviour: loading colours and materials, joining the world's list
 * of drawables while live, and measuring how far an object's visible parts reach.
 */
#include "engine/render/drawable.h"

#include <map>

#include "engine/scene/world.h"

namespace engine {
namespace {

std::optional<Rect> extentOf(const std::vector<Ref<Drawable>>& drawables) {
  std::optional<Rect> extent;
  for (const auto& drawable : drawables) {
    // The first live drawable is united with itself, so the extent never takes in a point outside
    // the drawables.
    if (drawable->live()) extent = drawable->bounds().unitedWith(extent.value_or(drawable->bounds()));
  }
  return extent;
}

}  // namespace

Material& Material::named(std::string_view name) {
  static std::map<std::string, Material> materials;
  // A name seen for the first time gets a white material. Map entries stay where they are as
  // others are added, so drawables can keep pointers to them.
  return materials[std::string(name)];
}

Rect Drawable::bounds() const { return owner().frame().bounds(localBounds()); }

void Drawable::load(const Fields& fields) {
  fields.read("color", color);
  // Read after the colour, so that a separate alpha replaces the one it carries.
  fields.read("alpha", color.a);
  fields.read("additive", additive);
  if (const std::string* name = fields.find("material")) material = &Material::named(*name);
}

void Drawable::setLive(bool live) { live ? world().drawables.add(this) : world().drawables.remove(this); }

std::optional<Rect> extentOf(const Object& object) {
  const auto own = extentOf(object.getAll<Drawable>());
  return own ? own : extentOf(object.getAllInTree<Drawable>());
}

void setVisible(ObjectRef object, bool visible) {
  for (const auto& drawable : object->getAll<Drawable>()) drawable->setEnabled(visible);
}

}  // namespace engine
