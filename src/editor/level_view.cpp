/*
 * Keeps a game world in step with the editor's pieces and renders it in software to a bitmap.
 * draw() first lets rebuild() update one Shown for each piece, matched by index, and then paints
 * the world. pieceAt() answers from the bounds found in that rebuild, so it knows the pieces as
 * last drawn.
 */
#include "editor/level_view.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace editor {

namespace {

constexpr float kSmallestPickSize = 0.3f;  // a piece with nothing drawn is still picked near its place

}  // namespace

// What stands in the world for one piece: the object it was built from, its root, which is empty
// if the template failed, and its area for picking.
struct LevelView::Shown {
  game::LevelObject object;
  engine::ObjectRef root;
  engine::Rect bounds;
};

LevelView::LevelView(engine::PixelSize size)
    : world_({.screenWidth = size.x, .screenHeight = size.y}), frame_(size) {}

// Defined here because Shown is a complete type only in this file, and destroying the owned
// entries needs that.
LevelView::~LevelView() = default;

void LevelView::rebuild(const std::vector<Piece>& pieces) {
  // The world never ticks, so nothing is destroyed: what leaves is switched off.
  while (shown_.size() > pieces.size()) {
    if (shown_.back()->root) shown_.back()->root->setActive(false);
    shown_.pop_back();
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const game::LevelObject& object = pieces[i].object;
    // An unchanged piece is skipped, so a template that failed is not tried again until its piece
    // changes.
    if (i < shown_.size() && shown_[i]->object == object) continue;
    // Another name needs another template. This also happens after a deletion, when later pieces
    // move down one place.
    if (i < shown_.size() && shown_[i]->object.name != object.name) {
      if (shown_[i]->root) shown_[i]->root->setActive(false);
      shown_[i]->root = {};
    }
    if (i == shown_.size()) shown_.push_back(std::make_unique<Shown>());
    Shown& shown = *shown_[i];
    shown.object = object;
    if (!shown.root) {
      try {
        shown.root = engine::instantiate(std::string(game::kLevelObjectFolder) + object.name);
      } catch (const std::exception& failure) {
        // One broken template does not stop the others from showing. Its piece keeps the small
        // bounds set below and can still be picked.
        engine::logError(failure.what());
      }
    }
    shown.bounds = engine::Rect::around(engine::Vec2(object.position), engine::Vec2(kSmallestPickSize));
    if (!shown.root) continue;
    // The placement comes before the bounds are gathered, since they depend on it.
    shown.root->setPosition(object.position);
    shown.root->setLocalRotation(object.rotation);
    shown.root->setLocalScale(object.scale);
    shown.root->setActiveWithDescendants(true);
    for (const auto& drawable : shown.root->getAllInTree<engine::Drawable>()) {
      shown.bounds = shown.bounds.unitedWith(drawable->bounds());
    }
  }
}

const engine::Bitmap& LevelView::draw(const std::vector<Piece>& pieces, std::optional<std::size_t>) {
  rebuild(pieces);
  // Declared before the renderer that draws on it, and so freed after it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, frame_.width, frame_.height, 32, SDL_PIXELFORMAT_BGRA32),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  if (!target) throw engine::Error("cannot draw the level: {}", SDL_GetError());
  engine::Renderer renderer(target.get());
  renderer.draw(world_);
  // SDL may batch its drawing commands, so they are carried out before the pixels are copied.
  SDL_RenderFlush(target.get());
  // The surface is freed on return, so the frame is made from a duplicate. The returned reference
  // shows the new picture after the next draw.
  frame_ = engine::Bitmap::take(SDL_DuplicateSurface(surface.get()));
  return frame_;
}

std::optional<std::size_t> LevelView::pieceAt(engine::Vec2 point) const {
  // The last placed lies on top.
  for (std::size_t i = shown_.size(); i-- > 0;) {
    if (shown_[i]->bounds.contains(point)) return i;
  }
  return std::nullopt;
}

}  // namespace editor
