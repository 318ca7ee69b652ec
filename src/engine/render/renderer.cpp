/*
 * Draws a world through a canvas: culls the drawables, sorts them by depth, clips and draws each,
 * then ends the frame. Window frames and screenshots share drawWorld(), while painting ahead
 * issues the same world and drops the frame instead of ending it. The same viewport calculation
 * places the picture and turns window points back into screen points, so the two agree.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/render/clip_region.h"
#include "engine/render/drawable.h"
#include "engine/render/image_library.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kCullingMargin = 0.5f;  // accents and descenders reach past a text's bounds
constexpr Color kColliderColor{0.2f, 1, 0.4f, 1};

// The largest middle part of an output that has the camera's aspect.
Rect viewportIn(Vec2 outputSize, const Camera& camera) {
  // The smaller zoom decides. A 16x9 screen on a 1600x1000 output has zooms of 100 and 111, so it
  // becomes 1600x900 with its corner at (0, 50).
  const Vec2 zoom = outputSize / camera.screenSize();
  const Vec2 size = glm::round(camera.screenSize() * std::min(zoom.x, zoom.y));
  const Vec2 corner = glm::floor((outputSize - size) / 2.0f);
  return {corner, corner + size};
}

std::vector<const Drawable*> visibleFarToNear(const World& world) {
  const Rect view = world.camera.view();
  const Rect reach{view.min - kCullingMargin, view.max + kCullingMargin};
  std::vector<const Drawable*> visible;
  world.drawables.forEach([&](const Drawable& drawable) {
    guarded([&] {
      if (drawable.shownColor().a > 0 && drawable.bounds().overlaps(reach)) visible.push_back(&drawable);
    });
  });
  // The greatest z is drawn first and so ends up behind. Equal depths keep the order in which the
  // world lists them.
  std::ranges::stable_sort(visible, std::greater(),
                           [](const Drawable* drawable) { return drawable->owner().position().z; });
  return visible;
}

// Leaves the frame to be ended.
void issueWorld(const World& world, Canvas& canvas, Vec2 outputSize) {
  canvas.beginFrame(world.camera.view(), viewportIn(outputSize, world.camera));
  for (const Drawable* drawable : visibleFarToNear(world)) {
    const auto clip = clipOf(drawable->owner());
    if (clip && (clip->size().x <= 0 || clip->size().y <= 0)) continue;
    // Set for each drawable, even without a clip, or the previous one's would carry over.
    canvas.clipTo(clip);
    guarded([&] { drawable->draw(canvas); });
  }
}

void drawWorld(const World& world, Canvas& canvas, Vec2 outputSize, bool showColliders) {
  issueWorld(world, canvas, outputSize);
  if (showColliders) {
    // Lifts the last drawable's clip, which would otherwise cut the outlines.
    canvas.clipTo({});
    world.colliders.forEach(
        [&](const Collider& collider) { canvas.hairline(collider.outline(), kColliderColor); });
  }
  canvas.endFrame();
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), canvas_(std::make_unique<Canvas>(target)) {}

Renderer::Renderer() : Renderer(nullptr) {}

Renderer::~Renderer() = default;

void Renderer::attach(SDL_Renderer* target) {
  target_ = target;
  canvas_->attach(target);
}

void Renderer::paintAhead(World& world, PixelSize output) {
  issueWorld(world, *canvas_, output);
  canvas_->dropFrame();
}

void Renderer::draw(World& world) {
  PixelSize output{0};
  SDL_GetRendererOutputSize(target_, &output.x, &output.y);
  drawWorld(world, *canvas_, output, showColliders);
}

Vec2 Renderer::toScreenPoint(const Camera& camera, Vec2 windowPoint, Vec2 windowSize) {
  const Rect viewport = viewportIn(windowSize, camera);
  // Window y runs down and screen y runs up, hence the subtraction from the lower edge.
  const Vec2 fromLowerLeft(windowPoint.x - viewport.min.x, viewport.max.y - windowPoint.y);
  // The floor of one pixel avoids a division by zero when the window has no area.
  return fromLowerLeft / glm::max(viewport.size(), 1.0f) * camera.screenSize();
}

void Renderer::forgetTextures() { canvas_->forgetTextures(); }

void Renderer::redrawWhole() { canvas_->redrawWhole(); }

void Renderer::forgetFrame() { canvas_->forgetFrame(); }

void saveScreenshot(World& world, const std::filesystem::path& file, bool showColliders) {
  const PixelSize size = glm::round(world.camera.screenSize());
  // Declared before the renderer that draws into it, so that it is destroyed after it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  // Also catches a failed surface, from which SDL makes no renderer.
  if (!renderer) throw Error("cannot draw {}: {}", file.string(), SDL_GetError());

  Canvas canvas(renderer.get(), /*still=*/true);
  drawWorld(world, canvas, size, showColliders);
  // SDL may hold draw commands back, so they must reach the surface before its pixels are saved.
  SDL_RenderFlush(renderer.get());
  if (images().savePng(surface.get(), file.c_str()) != 0) {
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
  }
}

}  // namespace engine
