/*
 * Records a frame as a list of outputs and draws them when it ends, so that a software renderer
 * need redraw only what changed. beginFrame sets the mapping to pixels and the clip; the drawing
 * calls then add outputs, each with a mark for comparison, a box and a function that draws it.
 * endFrame compares them with the last frame's, keeps unchanged far ones in a backdrop texture and
 * replays the others through run. In software, turned pictures are sampled by hand, without the
 * pixels that later solid pictures hide.
 */
#include "engine/render/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/turned_row.h"

namespace engine {
namespace {

constexpr float kSlack = 0.02f;  // of a pixel: rounding noise
constexpr float kHugeSide = 1e6f;
// Fewer are not worth a copy of their own.
constexpr int kFewestSolidRows = 16;
// Of a turned picture, copied by the stretch that holds them.
constexpr int kBandRows = 16;

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A renderer that gives no information counts as hardware.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Rect toRect(const SDL_Rect& pixels) {
  return {Vec2(pixels.x, pixels.y), Vec2(pixels.x + pixels.w, pixels.y + pixels.h)};
}

// Callers pass whole numbers, since the conversion to int cuts off fractions. A negative size,
// from rectangles that do not meet, becomes zero.
SDL_Rect toSdl(const Rect& pixels) {
  const PixelSize corner = pixels.min;
  const PixelSize size = glm::max(pixels.size(), 0.0f);
  return {corner.x, corner.y, size.x, size.y};
}

Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Rect whole(PixelSize output) { return {{0, 0}, Vec2(output)}; }

// Each side is clamped by itself, because two negative sides, such as -2 and -3, would multiply to
// a positive area.
float areaOf(const Rect& rect) { return std::max(rect.size().x, 0.0f) * std::max(rect.size().y, 0.0f); }

void applyTint(SDL_Texture* texture, Tint tint, bool opaque = false) {
  const Pixel color = Pixel::of(tint.color);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  // Blending may be left out only if neither the texture nor the tint lets anything through. An
  // additive tint overrides this.
  const SDL_BlendMode cover = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture, tint.additive ? SDL_BLENDMODE_ADD : cover);
}

void useInk(SDL_Renderer* renderer, Tint tint) {
  const Pixel ink = Pixel::of(tint.color);
  SDL_SetRenderDrawColor(renderer, ink.r, ink.g, ink.b, ink.a);
  SDL_SetRenderDrawBlendMode(renderer, tint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// The columns [first, last) of a row, of `width`, at which start + step * column lies within [0, limit).
std::pair<int, int> columnsWithin(float start, float step, float limit, int width) {
  if (step == 0) return start >= 0 && start < limit ? std::pair{0, width} : std::pair{0, 0};
  const float enter = (0 - start) / step, leave = (limit - start) / step;
  // Rounded outward with one column to spare, so rounding loses none, though a few outside may be
  // included. A start of -3, a step of 0.5 and a limit of 10 give [6, 27). A negative step swaps
  // the two ends, hence min and max.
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
      // Half the width serves as the radius. A pixel whose centre lies right on the rim gets an
      // alpha of 0.5, and Pixel::of clamps the values beyond 0 and 1, which leaves a smooth edge
      // one pixel wide.
      disc.at(x, y) = Pixel::of({1, 1, 1, centre.x + 0.5f - glm::distance(Vec2(x, y) + 0.5f, centre)});
    }
  }
  return disc;
}

}  // namespace

Artwork discArtwork() { return {"disc", paintDisc, true}; }

Canvas::Canvas(SDL_Renderer* renderer, bool still)
    : renderer_(renderer), still_(still), software_(isSoftware(renderer)), textures_(renderer, still) {}

void Canvas::attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  software_ = isSoftware(renderer);
  textures_.attach(renderer);
}

// Forgets what was recorded but keeps shown_, since the screen still shows the frame before and
// the next one is compared with that.
void Canvas::dropFrame() {
  outputs_.clear();
  textures_.paintHere();
}

void Canvas::beginFrame(const Rect& view, const Rect& viewport) {
  const Vec2 scale = viewport.size() / view.size();
  // World y points up and pixel y down, so the y axis is negated and the origin taken from the
  // view's top. A view from (-5, -4) to (5, 4) on 1000 by 800 pixels has a scale of 100 and puts
  // the world's (0, 0) at (500, 400).
  toPixels_ = {{scale.x, 0}, {0, -scale.y}, {viewport.min + Vec2(-view.min.x, view.max.y) * scale, 0}};
  view_ = view;
  viewport_ = viewport;
  // Must follow the two lines above: without an area the clip is the whole viewport.
  clipTo({});
}

void Canvas::clipTo(const std::optional<Rect>& area) {
  const Rect pixels = area ? intersection(viewport_, toPixels_.bounds(*area)) : viewport_;
  clip_ = {glm::round(pixels.min), glm::round(pixels.max)};
}

Canvas::Mark Canvas::markOf(const Texture& texture, Tint tint, std::initializer_list<float> numbers) {
  Mark mark{.texture = texture.serial, .ink = Pixel::of(tint.color), .additive = tint.additive};
  // The list must fit into the mark's array; the longest one passed here, for turned pictures, has
  // ten numbers.
  std::ranges::copy(numbers, mark.numbers.begin());
  return mark;
}

Canvas::Output* Canvas::issue(Mark mark, const Rect& box, std::function<void(const Rect& clip)> output,
                              bool cutsCleanly) {
  const SDL_Rect clip = toSdl(clip_);
  // The clip is part of the mark, so the same picture under another clip counts as changed.
  mark.clip = {clip.x, clip.y, clip.w, clip.h};
  // A pixel more each way, for the filter's reach.
  const Rect touched = intersection(clip_, {glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f});
  // Nothing is recorded for an output outside the clip, so callers must check for null before they
  // add a cover or a flag.
  if (touched.size().x <= 0 || touched.size().y <= 0) return nullptr;
  return &outputs_.emplace_back(Shown{mark, touched}, std::move(output), cutsCleanly);
}

Rect Canvas::uncut(Rect area, std::size_t first, std::size_t last) const {
  // An output that does not cut cleanly must lie wholly inside the area or wholly outside. Growing
  // the area around one may cut into another, even one checked before, so the pass repeats until
  // nothing grows.
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t i = first; i < last; ++i) {
      const Rect& box = outputs_[i].shown.box;
      const Rect both = area.unitedWith(box);
      if (outputs_[i].cutsCleanly || areaOf(intersection(area, box)) <= 0 || areaOf(both) == areaOf(area))
        continue;
      area = both;
      grown = true;
    }
  }
  return area;
}

namespace {

Rect clipRect(const std::array<int, 4>& clip) {
  const auto& [x, y, w, h] = clip;
  return {Vec2(x, y), Vec2(x + w, y + h)};
}

}  // namespace

// Draws one output inside the given area. Only outputs before `end` may hide parts of it: while
// the backdrop is drawn, a picture that is not in it must not leave holes there.
void Canvas::run(std::size_t index, const Rect& within, std::size_t end) {
  const Output& output = outputs_[index];
  const Rect reach = intersection(output.shown.box, within);
  if (reach.size().x <= 0 || reach.size().y <= 0) return;
  const Rect clip = intersection(clipRect(output.shown.mark.clip), within);
  // Filled afresh for each output, before its function runs, because hiddenColumns reads it from
  // inside that function.
  covers_.clear();
  for (std::size_t later = index + 1; output.skipsCovered && later < end; ++later) {
    const Output& over = outputs_[later];
    if (!over.cover || areaOf(intersection(over.shown.box, reach)) <= 0) continue;
    covers_.push_back(*over.cover);
    // A later picture hides only what it will really draw in this pass, within both its own clip
    // and the area.
    covers_.back().clip = intersection(clipRect(over.shown.mark.clip), within);
  }
  const SDL_Rect pixels = toSdl(clip);
  SDL_RenderSetClipRect(renderer_, &pixels);
  output.run(clip);
}

namespace {

// Where a list of outputs drawn over the same pixels differs from another: each output of `now` matches one
// of `before` in the same order, so what differs is where the others were and are. The search ahead is short,
// and many changes make one area: a screen that changes that much is drawn whole anyway.
template <class Shown>
std::vector<Rect> changedAreas(std::span<const Shown> before, std::span<const Shown> now, PixelSize output) {
  constexpr std::size_t kLookAhead = 32;
  constexpr std::size_t kMostChanges = 64;
  constexpr std::size_t kMostAreas = 12;
  constexpr float kWasteAllowed = 1.5f;
  std::vector<Rect> areas;
  std::vector<bool> matched(before.size(), false);
  // Matches only move forward, because order decides what lies on top. If A, B becomes B, A, then
  // B matches and A does not, so both the old and the new place of A are redrawn.
  std::size_t next = 0;
  for (const Shown& shown : now) {
    const std::size_t end = std::min(before.size(), next + kLookAhead);
    std::size_t j = next;
    while (j < end && !(before[j] == shown)) ++j;
    if (j < end) {
      matched[j] = true;
      next = j + 1;
    } else {
      areas.push_back(shown.box);
    }
  }
  // Outputs that are gone, or were elsewhere, leave places where what lies behind them must show
  // again.
  for (std::size_t j = 0; j < before.size(); ++j) {
    if (!matched[j]) areas.push_back(before[j].box);
  }
  if (areas.size() > kMostChanges) return {whole(output)};
  // Near areas are drawn as one, which costs less than going through every output for each.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
        const Rect both = areas[i].unitedWith(areas[j]);
        // Two areas of 100 each are joined if their common rectangle is at most 300. While more
        // than twelve areas remain, they are joined even at a greater waste.
        const bool wasteful = areaOf(both) > kWasteAllowed * (areaOf(areas[i]) + areaOf(areas[j]));
        if (wasteful && areas.size() <= kMostAreas) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return areas;
}

}  // namespace

void Canvas::endFrame() {
  textures_.finishPainting();
  PixelSize output{0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  std::vector<Shown> now;
  for (const Output& drawn : outputs_) now.push_back(drawn.shown);
  // In software the output keeps its pixels, so only where something changed is drawn again.
  std::vector<Rect> changed;
  // Without a last frame of the same size there is nothing to compare with, and then everything is
  // drawn.
  const bool partly = software_ && !still_ && shownSize_ == output && !shown_.empty();
  if (partly) changed = changedAreas<Shown>(shown_, now, output);
  // Comes before the redraw, which copies from the backdrop, and may add the areas mended there to
  // those that changed.
  if (!still_) updateBackdrop(output, changed);
  if (!partly) changed = {whole(output)};
  // Only outputs in front of the backdrop can make an area grow here; those inside it are copied
  // with it and not drawn again.
  for (const Rect& area : changed)
    redraw(uncut(area, backdropShows_.size(), outputs_.size()), backdropShows_.size());
  if (!still_) {
    shown_ = std::move(now);
    shownSize_ = output;
  }
  // Kept so that redrawWhole can show this frame again.
  lastOutputs_ = std::exchange(outputs_, {});
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.endFrame();
}

void Canvas::redraw(const Rect& area, std::size_t first) {
  const SDL_Rect pixels = toSdl(area);
  SDL_RenderSetClipRect(renderer_, &pixels);
  // The backdrop already holds the outputs before `first`, and is copied unblended to replace the
  // old pixels. With none held, the area starts out black.
  if (first > 0) {
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, backdrop_.get(), &pixels, &pixels);
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &pixels);
  }
  for (std::size_t i = first; i < outputs_.size(); ++i) run(i, area, outputs_.size());
}

// Most of a screen stands still behind what moves: the far outputs that have not changed since the last frame
// are drawn once into the backdrop, which is then mended only where one of them changes.
void Canvas::updateBackdrop(PixelSize output, std::vector<Rect>& changed) {
  constexpr float kMostMended = 0.5f;  // of the output; more, and it is not worth keeping
  if (backdrop_ && backdropSize_ != output) backdrop_.reset();
  if (backdrop_ && !backdropShows_.empty()) {
    // There may be fewer outputs now than the backdrop shows. Those missing find no match, so
    // their places are mended as well.
    const std::size_t held = std::min(backdropShows_.size(), outputs_.size());
    std::vector<Shown> now;
    for (std::size_t i = 0; i < held; ++i) now.push_back(outputs_[i].shown);
    std::vector<Rect> mended = changedAreas<Shown>(backdropShows_, now, output);
    float mendedArea = 0;
    for (const Rect& area : mended) mendedArea += areaOf(area);
    if (mendedArea > kMostMended * areaOf(whole(output))) {
      // With nothing held, the code below clears the texture and builds it up again from what
      // stands still.
      backdropShows_.clear();
      changed = {whole(output)};
    } else if (!mended.empty()) {
      SDL_SetRenderTarget(renderer_, backdrop_.get());
      for (Rect& area : mended) {
        // The grown area is stored back, since the screen must be redrawn wherever the backdrop
        // was.
        area = uncut(area, 0, held);
        const SDL_Rect pixels = toSdl(area);
        SDL_RenderSetClipRect(renderer_, &pixels);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &pixels);
        for (std::size_t i = 0; i < held; ++i) run(i, area, held);
      }
      SDL_SetRenderTarget(renderer_, nullptr);
      backdropShows_ = std::move(now);
      changed.insert(changed.end(), mended.begin(), mended.end());
    }
  }

  // What has stood still since the last frame joins it.
  const std::size_t first = backdropShows_.size();
  // Only an unbroken run from the back may join: anything behind a changed output would do, but
  // what lies in front of it would end up beneath it. If 10 are held, outputs 10 and 11 are
  // unchanged and 12 is not, then 13 waits even if it has not changed.
  std::size_t still = first;
  while (still < std::min(shown_.size(), outputs_.size()) && shown_[still] == outputs_[still].shown) ++still;
  if (still == first || !SDL_RenderTargetSupported(renderer_)) return;
  if (!backdrop_) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    // Sharing the window's format spares a conversion whenever the backdrop is copied to it.
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGB888};
    backdrop_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, output.x, output.y));
    backdropSize_ = output;
    backdropShows_.clear();
  }
  // If this fails, the list must be emptied along with the texture: endFrame takes its length as
  // the first output to draw, and redraw reads the backdrop whenever that is above zero.
  if (!backdrop_ || SDL_SetRenderTarget(renderer_, backdrop_.get()) != 0) {
    backdrop_.reset();
    backdropShows_.clear();
    return;
  }
  // Cleared only at the start of a new backdrop; otherwise the newcomers are drawn over what it
  // already holds.
  if (backdropShows_.empty()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Newcomers look the same on screen as in the last frame, so joining adds nothing to the changed
  // areas.
  for (std::size_t i = backdropShows_.size(); i < still; ++i) {
    run(i, whole(output), still);
    backdropShows_.push_back(outputs_[i].shown);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

void Canvas::redrawWhole() {
  PixelSize output{0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  // run and redraw work on outputs_, so the last frame's list takes its place for the while, and
  // anything recorded since is put back afterwards.
  std::swap(outputs_, lastOutputs_);
  redraw(whole(output), 0);
  std::swap(outputs_, lastOutputs_);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Recorded outputs hold references to textures, so the last ones must go along with them. With
// shown_ empty, the next frame is drawn whole.
void Canvas::forgetTextures() {
  textures_.clear();
  scratch_.reset();
  scratchSize_ = {0, 0};
  backdrop_.reset();
  backdropShows_.clear();
  shown_.clear();
  lastOutputs_.clear();
}

void Canvas::draw(const Artwork& artwork, const Frame& frame, const Rect& area, Tint tint, float share) {
  const Frame onScreen = toPixels_ * frame;
  // Both sides of the picture as they appear on screen, measured from its top left corner; local y
  // points up, so the way down is negative.
  const Vec2 across = onScreen.direction({area.size().x, 0});
  const Vec2 down = onScreen.direction({0, -area.size().y});
  const Vec2 seen(glm::length(across), glm::length(down));
  const bool visible = seen.x > kSlack && seen.y > kSlack && seen.x + seen.y < kHugeSide &&
                       tint.color.a > 0 && share > 0 && clip_.size().x > 0 && clip_.size().y > 0;
  if (!visible || !onScreen.bounds(area).overlaps(clip_)) return;
  share = std::min(share, 1.0f);

  // Rounding up leaves no gap between pictures that touch.
  const PixelSize wanted = glm::ceil(seen - kSlack);
  // Mirrored pictures count as upright, but not those given a quarter turn, whose sides lie along
  // the other axis.
  const bool upright = std::abs(across.y) < kSlack && std::abs(down.x) < kSlack;
  // Software turns pictures by hand, from their pixels.
  const Texture& texture = textures_.get(artwork, wanted, software_ && !upright);
  const Vec2 size = texture.size;
  // Maps the texture's pixels to the screen's, with y down from the top left corner. A texture 100
  // wide shown 200 wide gets an x axis of length 2.
  Frame placement{across / size.x, down / size.y, {onScreen.point(Vec2(area.min.x, area.max.y)), 0}};

  if (upright && texture.size == wanted && !artwork.restless) {
    // Pixel on pixel, it is at its crispest.
    const Vec2 corner = glm::floor(onScreen.bounds(area).min + 0.5f + kSlack);
    const Vec2 flip = glm::sign(Vec2(across.x, down.y));
    if (flip == Vec2(1)) {
      const int width = static_cast<int>(std::lround(size.x * share));
      const Rect box{corner, corner + Vec2(width, size.y)};
      Output* issued = issue(markOf(texture, tint, {corner.x, corner.y, share}), box,
                             [=, this, &texture](const Rect&) { blit(texture, corner, tint, share); });
      // Copied as they are, its solid pixels hide all behind them.
      if (issued && Pixel::of(tint.color) == Pixel::of(kWhite) && !tint.additive)
        issued->cover = Cover{&texture, corner, width, {}};
      return;
    }
    // A mirrored axis runs backwards, so its origin moves to the far side: at corner 10 with a
    // width of 40, column 0 lands at 50 and column 40 at 10. Only a hardware renderer goes on to
    // use this.
    placement = {{flip.x, 0}, {0, flip.y}, {corner + glm::max(-flip, 0.0f) * size, 0}};
  }
  if (upright && software_) {
    // SDL stretches and mirrors quickly, and filters: only a turned picture needs sampling by hand.
    const Rect box = onScreen.bounds(area);
    const Vec2 flip = glm::sign(Vec2(across.x, down.y));
    // Marked as not cutting cleanly, so that uncut widens a redrawn area to take in the whole
    // stretched picture.
    issue(
        markOf(texture, tint, {box.min.x, box.min.y, box.max.x, box.max.y, flip.x, flip.y, share}), box,
        [=, this, &texture](const Rect&) { stretch(texture, box, flip, tint, share); }, false);
    return;
  }
  // Reaches one pixel into the border on each side, where the filter fades the edge out. A picture
  // cut off by its share ends sharply there instead.
  const Rect part{{-1, -1}, {share < 1 ? size.x * share : size.x + 1, size.y + 1}};
  const Mark mark =
      markOf(texture, tint,
             {placement.xAxis.x, placement.xAxis.y, placement.yAxis.x, placement.yAxis.y, placement.origin.x,
              placement.origin.y, part.min.x, part.min.y, part.max.x, part.max.y});
  // The clip is copied now because clipTo may change it before the frame ends and this runs. The
  // texture is held by reference and must last until then.
  Output* issued = issue(mark, placement.bounds(part), [=, this, &texture, clip = clip_](const Rect& within) {
    software_ ? drawTurnedInSoftware(texture, placement, part, tint, clip, within)
              : drawTurned(texture, placement, part, tint);
  });
  if (issued) issued->skipsCovered = software_;
}

// The rows that hide what lies behind them are copied unblended, several times quicker in software.
void Canvas::blit(const Texture& texture, PixelSize corner, Tint tint, float share) {
  const int width = static_cast<int>(std::lround(texture.size.x * share));
  const auto copy = [&](int first, int last, bool opaque) {
    if (first >= last) return;
    // The offset of one skips the border around the picture.
    const SDL_Rect from{1, 1 + first, width, last - first};
    const SDL_Rect to{corner.x, corner.y + first, width, last - first};
    applyTint(texture.handle.get(), tint, opaque);
    SDL_RenderCopy(renderer_, texture.handle.get(), &from, &to);
  };
  const Rows solid = texture.solidRows;
  if (texture.opaque || solid.last - solid.first < kFewestSolidRows)
    return copy(0, texture.size.y, texture.opaque);
  // With 100 rows of which 20 to 80 are solid, rows 0 to 20 and 80 to 100 are blended and those
  // between are copied. A tint that is not fully opaque still makes applyTint blend them all.
  copy(0, solid.first, false);
  copy(solid.first, solid.last, true);
  copy(solid.last, texture.size.y, false);
}

void Canvas::stretch(const Texture& texture, const Rect& box, Vec2 flip, Tint tint, float share) {
  const SDL_Rect from{1, 1, static_cast<int>(std::lround(texture.size.x * share)), texture.size.y};
  const float width = box.size().x * share;
  // The share counts from the picture's own left, which lies on the right when mirrored: in a box
  // from 10 to 50, a share of 0.25 fills 40 to 50.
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
    // Counts in the border, so a picture 62 wide maps x from -1 to 63 onto 0 to 1.
    const Vec2 uv = (Vec2(x, y) + 1.0f) / Vec2(texture.size + 2);
    return SDL_Vertex{{point.x, point.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}};
  };
  const SDL_Vertex corners[] = {vertex(part.min.x, part.min.y), vertex(part.max.x, part.min.y),
                                vertex(part.max.x, part.max.y), vertex(part.min.x, part.max.y)};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  // The vertices carry the tint already. White keeps it from being applied twice and clears what
  // an earlier draw left on the texture.
  applyTint(texture.handle.get(), {kWhite, tint.additive});
  SDL_RenderGeometry(renderer_, texture.handle.get(), corners, 4, kTriangles, 6);
}

// SDL's own triangles are unfiltered and slow here, so the picture is turned by hand and then copied.
void Canvas::drawTurnedInSoftware(const Texture& texture, const Frame& placement, const Rect& part, Tint tint,
                                  const Rect& clip, const Rect& within) {
  const Rect covered = placement.bounds(part);
  // Each pixel is sampled as it would be with the whole picture drawn, however little of it is drawn.
  const SDL_Rect whole = toSdl(intersection(clip, {glm::floor(covered.min), glm::ceil(covered.max)}));
  const SDL_Rect to = toSdl(intersection(toRect(whole), within));
  if (SDL_RectEmpty(&to)) return;
  if (to.w > scratchSize_.x || to.h > scratchSize_.y) {
    // As large as the largest turned so far, which is seldom the whole screen.
    scratchSize_ = glm::max(scratchSize_, PixelSize(to.w, to.h));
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
  // How far the sampled point moves in the picture for each pixel to the right on screen; at twice
  // the size, unturned, that is half a pixel.
  const Vec2 step = placement.localDirection({1, 0});
  // Stops one short of the last column and row, because the filter also reads the pixel after the
  // one it is at.
  const Vec2 limit = glm::min(part.max + 0.5f, Vec2(source.size() - 1));
  const Pixel tintPixel = Pixel::of(tint.color);
  // Positions step along a row in 65536ths of a pixel.
  const auto fixed = [](float value) { return static_cast<int32_t>(std::lround(value * 65536)); };
  const int32_t stepX = fixed(step.x), stepY = fixed(step.y), limitX = fixed(limit.x),
                limitY = fixed(limit.y);
  const int skipped = to.x - whole.x;  // columns of the whole left of those drawn
  // Where the filter would reach only clear pixels, nothing is sampled.
  const TurnedSource turned{.pixels = pixels,
                            .width = source.width,
                            .limitX = limitX,
                            .limitY = limitY,
                            .clear = texture.clearSquares.data(),
                            .squaresAcross = (source.width + kClearSquare - 1) / kClearSquare,
                            .squareShift = std::countr_zero(unsigned{kClearSquare}) + 16};
  // Only the stretch of each row that crosses the picture is sampled, and only the stretch of each band of
  // rows that holds those is copied.
  struct Stretch {
    Vec2 start;
    int crossed, first, last;
  };
  std::vector<Stretch> rows(to.h);
  for (int row = 0; row < to.h; ++row) {
    // One pixel is added for the border and half a pixel taken off, since samples count from pixel
    // centres. The middle of the picture's first pixel, local (0.5, 0.5), becomes (1, 1), its
    // place in the bordered bitmap.
    const Vec2 start = placement.localPoint(Vec2(whole.x, to.y + row) + 0.5f) + 0.5f;
    const auto [fromX, toX] = columnsWithin(start.x, step.x, limit.x, whole.w);
    const auto [fromY, toY] = columnsWithin(start.y, step.y, limit.y, whole.w);
    const int crossed = std::max(fromX, fromY), left = std::max(crossed, std::min(toX, toY));
    // Changes from columns of the whole picture to columns of the part drawn. With 30 skipped, a
    // row that enters at 50 starts at 20, and one that enters at 10 starts at 0.
    const int first = std::clamp(crossed - skipped, 0, to.w);
    rows[row] = {start, crossed, first, std::clamp(left - skipped, first, to.w)};
  }
  std::vector<std::pair<int, int>> bands;
  for (int top = 0; top < to.h; top += kBandRows) {
    const auto band = std::span(rows).subspan(top, std::min(kBandRows, to.h - top));
    // A band is as wide as its rows need together: rows of [20, 60) and [25, 70) make it [20, 70).
    const int first = std::ranges::min(band, {}, &Stretch::first).first;
    const int last = std::ranges::max(band, {}, &Stretch::last).last;
    bands.emplace_back(first, std::max(first, last));
  }
  for (int row = 0; row < to.h; ++row) {
    auto* line = static_cast<uint32_t*>(memory) + row * (pitch / sizeof(Pixel));
    const auto& [start, crossed, first, last] = rows[row];
    const auto [bandFirst, bandLast] = bands[row / kBandRows];
    // Locked memory need not hold the old pixels, so whatever is copied with the band but not
    // sampled has to be cleared.
    std::fill(line + bandFirst, line + first, 0);
    // The position is rounded to fixed point once, where the whole picture's row begins, and then
    // advanced in whole steps. A partial redraw thus gets the very samples of a full one and
    // leaves no seam.
    const int32_t intoRow = first + skipped - crossed;
    const int32_t x = fixed(start.x + step.x * crossed) + stepX * intoRow,
                  y = fixed(start.y + step.y * crossed) + stepY * intoRow;
    // Positions wrap as steps one by one would.
    const auto sampleUpTo = [&, from = first](int column, int end) {
      // Unsigned arithmetic wraps by definition, while overflow of a signed number is undefined.
      const auto ahead = static_cast<uint32_t>(column - from);
      sampleTurnedRow(turned,
                      static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(stepX) * ahead),
                      static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(stepY) * ahead),
                      stepX, stepY, end - column, tintPixel, line + column);
    };
    // Walks the hidden stretches from left to right. For [0, 100) with [10, 30), [20, 25) and [28,
    // 40) hidden, it samples 0 to 10, clears 10 to 40 and samples 40 to 100.
    int column = first;
    for (const auto& [hiddenFirst, hiddenLast] : hiddenColumns(to.y + row, to.x, first, last)) {
      if (hiddenLast <= column) continue;  // within one before it
      if (hiddenFirst > column) sampleUpTo(column, hiddenFirst);
      std::fill(line + std::max(column, hiddenFirst), line + hiddenLast, 0);
      column = hiddenLast;
    }
    if (last > column) sampleUpTo(column, last);
    std::fill(line + std::max(first, last), line + bandLast, 0);
  }
  SDL_UnlockTexture(scratch_.get());
  // The tint was handed to the sampling, so the copy must not apply it again.
  applyTint(scratch_.get(), {kWhite, tint.additive});
  for (int band = 0; band < std::ssize(bands); ++band) {
    const auto [first, last] = bands[band];
    const int top = band * kBandRows, height = std::min(kBandRows, to.h - top);
    if (first >= last) continue;
    const SDL_Rect part{first, top, last - first, height};
    const SDL_Rect onto{to.x + first, to.y + top, last - first, height};
    SDL_RenderCopy(renderer_, scratch_.get(), &part, &onto);
  }
}

// Takes y and left in screen pixels, and first and last counted from left, as the result is. A
// cover at x 200, solid in [5, 60) but shown only 50 wide, gives [25, 70) for a left of 180, if
// neither clip nor range cuts it.
std::vector<Columns> Canvas::hiddenColumns(int y, int left, int first, int last) const {
  std::vector<Columns> hidden;
  for (const Cover& cover : covers_) {
    const int row = y - cover.corner.y;
    if (y < cover.clip.min.y || y >= cover.clip.max.y || row < 0 ||
        row >= std::ssize(cover.texture->solidColumns))
      continue;
    const Columns solid = cover.texture->solidColumns[row];
    const int from =
        std::max({cover.corner.x + solid.first, static_cast<int>(cover.clip.min.x), left + first});
    const int to = std::min({cover.corner.x + std::min(solid.last, cover.width),
                             static_cast<int>(cover.clip.max.x), left + last});
    if (from < to) hidden.push_back({from - left, to - left});
  }
  // The caller walks these in a single pass, which needs them in order of their beginnings.
  std::ranges::sort(hidden, {}, &Columns::first);
  return hidden;
}

void Canvas::fill(const Frame& frame, const Rect& area, Tint tint) {
  const Frame onScreen = toPixels_ * frame;
  // A rectangle fill cannot be turned, so a turned area is drawn as a picture of a plain white
  // block.
  if (onScreen.xAxis.y != 0 || onScreen.yAxis.x != 0)
    return draw({"block", paintBlock, true}, frame, area, tint);
  const Rect pixels = onScreen.bounds(area);
  // Edges are rounded, not sizes, so areas that share an edge meet without a gap or an overlap.
  const SDL_Rect box = toSdl(intersection(clip_, {glm::round(pixels.min), glm::round(pixels.max)}));
  if (SDL_RectEmpty(&box)) return;
  const Mark mark{.numbers = {float(box.x), float(box.y), float(box.w), float(box.h)},
                  .ink = Pixel::of(tint.color),
                  .additive = tint.additive};
  issue(mark, {Vec2(box.x, box.y), Vec2(box.x + box.w, box.y + box.h)}, [=, this](const Rect&) {
    useInk(renderer_, tint);
    SDL_RenderFillRect(renderer_, &box);
  });
}

void Canvas::disc(Vec2 centre, float diameter, Tint tint) {
  draw(discArtwork(), {}, Rect::around(centre, Vec2(diameter)), tint);
}

// The mark holds a NaN, which is unequal even to itself, so the lines count as changed in each
// frame, and no output after them can join the backdrop.
void Canvas::hairline(std::span<const Vec2> points, Color color) {
  std::vector<Vec2> corners;
  // Starts inside out, so that the first point alone sets the box.
  Rect box{Vec2(kHugeSide), Vec2(-kHugeSide)};
  for (const Vec2 point : points) {
    corners.push_back(toPixels_.point(point));
    box = box.unitedWith({corners.back(), corners.back()});
  }
  // Not worth comparing: it is never kept in the backdrop.
  issue(
      {.numbers = {std::numeric_limits<float>::quiet_NaN()}}, box,
      [this, color, corners = std::move(corners)](const Rect&) {
        useInk(renderer_, {color});
        for (std::size_t i = 0; i < corners.size(); ++i) {
          // The remainder leads from the last corner back to the first, which closes the outline.
          const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
          SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
        }
      },
      false);
}

}  // namespace engine
