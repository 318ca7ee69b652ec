#include "engine/render/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kSlack = 0.02f;  // of a pixel: rounding noise
constexpr float kHugeSide = 1e6f;
// Fewer are not worth a copy of their own.
constexpr int kFewestSolidRows = 16;

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Rect toSdl(const Rect& pixels) {
  const PixelSize corner = pixels.min;
  const PixelSize size = glm::max(pixels.size(), 0.0f);
  return {corner.x, corner.y, size.x, size.y};
}

Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

void applyTint(SDL_Texture* texture, Tint tint, bool opaque = false) {
  const Pixel color = Pixel::of(tint.color);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const SDL_BlendMode cover = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture, tint.additive ? SDL_BLENDMODE_ADD : cover);
}

void useInk(SDL_Renderer* renderer, Tint tint) {
  const Pixel ink = Pixel::of(tint.color);
  SDL_SetRenderDrawColor(renderer, ink.r, ink.g, ink.b, ink.a);
  SDL_SetRenderDrawBlendMode(renderer, tint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// From `a` at 0 to `b` at 256, two channels at a time.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
  constexpr uint32_t kEven = 0x00ff00ff;
  const uint32_t even = ((a & kEven) * (256 - weight) + (b & kEven) * weight) >> 8;
  const uint32_t odd = (a >> 8 & kEven) * (256 - weight) + (b >> 8 & kEven) * weight;
  return (even & kEven) | (odd & ~kEven);
}

// Bilinear, at a position in 256ths of a pixel. Whole coordinates are the centres of pixels.
uint32_t sample(const Pixel* pixels, int stride, int fineX, int fineY) {
  const Pixel* corner = pixels + (fineY >> 8) * stride + (fineX >> 8);
  const auto word = [&](int offset) { return std::bit_cast<uint32_t>(corner[offset]); };
  const uint32_t topLeft = word(0), topRight = word(1), bottomLeft = word(stride),
                 bottomRight = word(stride + 1);
  if ((topLeft | topRight | bottomLeft | bottomRight) == 0) return 0;
  return blend(blend(topLeft, topRight, fineX & 255), blend(bottomLeft, bottomRight, fineX & 255),
               fineY & 255);
}

// Each channel times the tint's, which SDL would otherwise do on its slowest path.
uint32_t tinted(uint32_t word, Pixel tint) {
  const auto channel = [&](int shift, uint32_t by) {
    return ((word >> shift & 255) * by + 255) >> 8 << shift;
  };
  return channel(0, tint.b) | channel(8, tint.g) | channel(16, tint.r) | channel(24, tint.a);
}

// The columns [first, last) of a row, of `width`, at which start + step * column lies within [0, limit).
std::pair<int, int> columnsWithin(float start, float step, float limit, int width) {
  if (step == 0) return start >= 0 && start < limit ? std::pair{0, width} : std::pair{0, 0};
  const float enter = (0 - start) / step, leave = (limit - start) / step;
  const float first = std::floor(std::min(enter, leave)), last = std::ceil(std::max(enter, leave)) + 1;
  return {static_cast<int>(std::clamp(first, 0.0f, float(width))),
          static_cast<int>(std::clamp(last, 0.0f, float(width)))};
}

Bitmap paintBlock(PixelSize size) { return Bitmap(size, Pixel::of(kWhite)); }

Bitmap paintDisc(PixelSize size) {
  Bitmap disc(size);
  const Vec2 centre = Vec2(size) / 2.0f;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      disc.at(x, y) = Pixel::of({1, 1, 1, centre.x + 0.5f - glm::distance(Vec2(x, y) + 0.5f, centre)});
    }
  }
  return disc;
}

}  // namespace

Artwork discArtwork() { return {"disc", paintDisc, true}; }

Canvas::Canvas(SDL_Renderer* renderer, bool still)
    : renderer_(renderer), software_(isSoftware(renderer)), textures_(renderer, still) {}

void Canvas::beginFrame(const Rect& view, const Rect& viewport) {
  const Vec2 scale = viewport.size() / view.size();
  toPixels_ = {{scale.x, 0}, {0, -scale.y}, {viewport.min + Vec2(-view.min.x, view.max.y) * scale, 0}};
  view_ = view;
  viewport_ = viewport;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  clipTo({});
}

void Canvas::clipTo(const std::optional<Rect>& area) {
  const Rect pixels = area ? intersection(viewport_, toPixels_.bounds(*area)) : viewport_;
  clip_ = {glm::round(pixels.min), glm::round(pixels.max)};
  issue([this, clip = toSdl(clip_)] { SDL_RenderSetClipRect(renderer_, &clip); });
}

void Canvas::endFrame() {
  textures_.finishPainting();
  for (const auto& output : std::exchange(waiting_, {})) output();
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.endFrame();
}

void Canvas::issue(std::function<void()> output) {
  if (textures_.painting()) {
    waiting_.push_back(std::move(output));
  } else {
    output();
  }
}

void Canvas::forgetTextures() {
  textures_.clear();
  scratch_.reset();
  scratchSize_ = {0, 0};
}

void Canvas::draw(const Artwork& artwork, const Frame& frame, const Rect& area, Tint tint, float share) {
  const Frame onScreen = toPixels_ * frame;
  const Vec2 across = onScreen.direction({area.size().x, 0});
  const Vec2 down = onScreen.direction({0, -area.size().y});
  const Vec2 seen(glm::length(across), glm::length(down));
  const bool visible = seen.x > kSlack && seen.y > kSlack && seen.x + seen.y < kHugeSide &&
                       tint.color.a > 0 && share > 0 && clip_.size().x > 0 && clip_.size().y > 0;
  if (!visible || !onScreen.bounds(area).overlaps(clip_)) return;
  share = std::min(share, 1.0f);

  // Rounding up leaves no gap between pictures that touch.
  const PixelSize wanted = glm::ceil(seen - kSlack);
  const bool upright = std::abs(across.y) < kSlack && std::abs(down.x) < kSlack;
  // Software turns pictures by hand, from their pixels.
  const Texture& texture = textures_.get(artwork, wanted, software_ && !upright);
  const Vec2 size = texture.size;
  Frame placement{across / size.x, down / size.y, {onScreen.point(Vec2(area.min.x, area.max.y)), 0}};

  if (upright && texture.size == wanted && !artwork.restless) {
    // Pixel on pixel, it is at its crispest.
    const Vec2 corner = glm::floor(onScreen.bounds(area).min + 0.5f + kSlack);
    const Vec2 flip = glm::sign(Vec2(across.x, down.y));
    if (flip == Vec2(1)) return issue([=, this, &texture] { blit(texture, corner, tint, share); });
    placement = {{flip.x, 0}, {0, flip.y}, {corner + glm::max(-flip, 0.0f) * size, 0}};
  }
  if (upright && software_) {
    // SDL stretches and mirrors quickly, and filters: only a turned picture needs sampling by hand.
    const Rect box = onScreen.bounds(area);
    const Vec2 flip = glm::sign(Vec2(across.x, down.y));
    return issue([=, this, &texture] { stretch(texture, box, flip, tint, share); });
  }
  const Rect part{{-1, -1}, {share < 1 ? size.x * share : size.x + 1, size.y + 1}};
  issue([=, this, &texture, clip = clip_] {
    software_ ? drawTurnedInSoftware(texture, placement, part, tint, clip)
              : drawTurned(texture, placement, part, tint);
  });
}

// The rows that hide what lies behind them are copied unblended, several times quicker in software.
void Canvas::blit(const Texture& texture, PixelSize corner, Tint tint, float share) {
  const int width = static_cast<int>(std::lround(texture.size.x * share));
  const auto copy = [&](int first, int last, bool opaque) {
    if (first >= last) return;
    const SDL_Rect from{1, 1 + first, width, last - first};
    const SDL_Rect to{corner.x, corner.y + first, width, last - first};
    applyTint(texture.handle.get(), tint, opaque);
    SDL_RenderCopy(renderer_, texture.handle.get(), &from, &to);
  };
  const Rows solid = texture.solidRows;
  if (texture.opaque || solid.last - solid.first < kFewestSolidRows)
    return copy(0, texture.size.y, texture.opaque);
  copy(0, solid.first, false);
  copy(solid.first, solid.last, true);
  copy(solid.last, texture.size.y, false);
}

void Canvas::stretch(const Texture& texture, const Rect& box, Vec2 flip, Tint tint, float share) {
  const SDL_Rect from{1, 1, static_cast<int>(std::lround(texture.size.x * share)), texture.size.y};
  const float width = box.size().x * share;
  const SDL_FRect to{flip.x < 0 ? box.max.x - width : box.min.x, box.min.y, width, box.size().y};
  const int mirror = (flip.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (flip.y < 0 ? SDL_FLIP_VERTICAL : 0);
  applyTint(texture.handle.get(), tint, texture.opaque);
  SDL_RenderCopyExF(renderer_, texture.handle.get(), &from, &to, 0, nullptr,
                    static_cast<SDL_RendererFlip>(mirror));
}

void Canvas::drawTurned(const Texture& texture, const Frame& placement, const Rect& part, Tint tint) {
  const Pixel color = Pixel::of(tint.color);
  const auto vertex = [&](float x, float y) {
    const Vec2 point = placement.point(Vec2(x, y));
    const Vec2 uv = (Vec2(x, y) + 1.0f) / Vec2(texture.size + 2);
    return SDL_Vertex{{point.x, point.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}};
  };
  const SDL_Vertex corners[] = {vertex(part.min.x, part.min.y), vertex(part.max.x, part.min.y),
                                vertex(part.max.x, part.max.y), vertex(part.min.x, part.max.y)};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  applyTint(texture.handle.get(), {kWhite, tint.additive});
  SDL_RenderGeometry(renderer_, texture.handle.get(), corners, 4, kTriangles, 6);
}

// SDL's own triangles are unfiltered and slow here, so the picture is turned by hand and then copied.
void Canvas::drawTurnedInSoftware(const Texture& texture, const Frame& placement, const Rect& part, Tint tint,
                                  const Rect& clip) {
  const Rect covered = placement.bounds(part);
  const SDL_Rect to = toSdl(intersection(clip, {glm::floor(covered.min), glm::ceil(covered.max)}));
  if (SDL_RectEmpty(&to)) return;
  if (to.w > scratchSize_.x || to.h > scratchSize_.y) {
    scratchSize_ = viewport_.size();
    scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING,
                                     scratchSize_.x, scratchSize_.y));
  }
  const SDL_Rect from{0, 0, to.w, to.h};
  void* memory = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch_.get(), &from, &memory, &pitch) != 0)
    throw Error("cannot draw: {}", SDL_GetError());

  const Bitmap& source = texture.bitmap;
  const Pixel* pixels = source.pixels.data();
  const Vec2 step = placement.localDirection({1, 0});
  const Vec2 limit = glm::min(part.max + 0.5f, Vec2(source.size() - 1));
  const Pixel tintPixel = Pixel::of(tint.color);
  const bool plain = tintPixel == Pixel::of(kWhite);
  // Positions step along a row in 65536ths of a pixel.
  const auto fixed = [](float value) { return static_cast<int32_t>(std::lround(value * 65536)); };
  const int32_t stepX = fixed(step.x), stepY = fixed(step.y), limitX = fixed(limit.x),
                limitY = fixed(limit.y);
  for (int row = 0; row < to.h; ++row) {
    auto* line = static_cast<uint32_t*>(memory) + row * (pitch / sizeof(Pixel));
    const Vec2 start = placement.localPoint(Vec2(to.x, to.y + row) + 0.5f) + 0.5f;
    // Only the stretch of the row that crosses the picture is sampled; the ends are clear.
    const auto [fromX, toX] = columnsWithin(start.x, step.x, limit.x, to.w);
    const auto [fromY, toY] = columnsWithin(start.y, step.y, limit.y, to.w);
    const int first = std::max(fromX, fromY), last = std::max(first, std::min(toX, toY));
    std::fill(line, line + first, 0);
    int32_t x = fixed(start.x + step.x * first), y = fixed(start.y + step.y * first);
    for (int column = first; column < last; ++column, x += stepX, y += stepY) {
      const bool inside = x >= 0 && y >= 0 && x < limitX && y < limitY;
      const uint32_t word = inside ? sample(pixels, source.width, x >> 8, y >> 8) : 0;
      line[column] = plain || word == 0 ? word : tinted(word, tintPixel);
    }
    std::fill(line + last, line + to.w, 0);
  }
  SDL_UnlockTexture(scratch_.get());
  applyTint(scratch_.get(), {kWhite, tint.additive});
  SDL_RenderCopy(renderer_, scratch_.get(), &from, &to);
}

void Canvas::fill(const Frame& frame, const Rect& area, Tint tint) {
  const Frame onScreen = toPixels_ * frame;
  if (onScreen.xAxis.y != 0 || onScreen.yAxis.x != 0)
    return draw({"block", paintBlock, true}, frame, area, tint);
  const Rect pixels = onScreen.bounds(area);
  const SDL_Rect box = toSdl(intersection(clip_, {glm::round(pixels.min), glm::round(pixels.max)}));
  if (SDL_RectEmpty(&box)) return;
  issue([=, this] {
    useInk(renderer_, tint);
    SDL_RenderFillRect(renderer_, &box);
  });
}

void Canvas::disc(Vec2 centre, float diameter, Tint tint) {
  draw(discArtwork(), {}, Rect::around(centre, Vec2(diameter)), tint);
}

void Canvas::hairline(std::span<const Vec2> points, Color color) {
  std::vector<Vec2> corners;
  for (const Vec2 point : points) corners.push_back(toPixels_.point(point));
  issue([this, color, corners = std::move(corners)] {
    useInk(renderer_, {color});
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
      SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
    }
  });
}

}  // namespace engine
