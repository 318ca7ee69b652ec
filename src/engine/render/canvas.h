#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture_cache.h"

namespace engine {

struct Tint {
  Color color = kWhite;
  bool additive = false;
};

// A white disc that fills its square.
Artwork discArtwork();

// What drawables draw on. It takes world units and turns them into the output's pixels.
class Canvas {
 public:
  // A `still` is drawn only once, and so at its best at once.
  explicit Canvas(SDL_Renderer* renderer, bool still = false);

  // Stretches the artwork over `area` of `frame`, and shows the left `share` of it.
  void draw(const Artwork& artwork, const Frame& frame, const Rect& area, Tint tint, float share = 1);
  void fill(const Frame& frame, const Rect& area, Tint tint);
  void disc(Vec2 centre, float diameter, Tint tint);
  // A closed line, one pixel wide.
  void hairline(std::span<const Vec2> points, Color color);

  // For the renderer. `view` is the part of the world that fills `viewport`, which is in pixels.
  void beginFrame(const Rect& view, const Rect& viewport);
  const Rect& view() const { return view_; }  // in the world
  void clipTo(const std::optional<Rect>& area);
  void endFrame();
  void forgetTextures();

 private:
  void blit(const Texture& texture, PixelSize corner, Tint tint, float share);
  // Upright, in the output's pixels of `box`, mirrored where `flip` is negative.
  void stretch(const Texture& texture, const Rect& box, Vec2 flip, Tint tint, float share);
  // `placement` maps the texture's pixels to the output's, and `part` is in the texture's.
  void drawTurned(const Texture& texture, const Frame& placement, const Rect& part, Tint tint);
  void drawTurnedInSoftware(const Texture& texture, const Frame& placement, const Rect& part, Tint tint,
                            const Rect& clip);
  // At once, or after the textures still being painted when they are.
  void issue(std::function<void()> output);

  SDL_Renderer* renderer_;
  bool software_;
  TextureCache textures_;
  TexturePointer scratch_;
  PixelSize scratchSize_{0};
  Frame toPixels_;
  Rect view_;
  Rect viewport_;
  Rect clip_;  // in pixels
  std::vector<std::function<void()>> waiting_;
};

}  // namespace engine
