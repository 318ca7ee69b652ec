#pragma once

#include <array>
#include <functional>
#include <initializer_list>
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
  // A `still` is drawn only once, and so at its best at once. With no renderer it only paints.
  explicit Canvas(SDL_Renderer* renderer, bool still = false);
  void attach(SDL_Renderer* renderer);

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
  // Ends the frame without drawing it, with its pictures painting still.
  void dropFrame();
  void forgetTextures();
  // Draws the last frame again, whole and over black: what drawing only where it changed must match.
  void redrawWhole();
  // For when the output may have lost the last frame: the next is drawn whole.
  void forgetFrame() { shown_.clear(); }

 private:
  // What one output does to the pixels, so that an unchanged one is known. Equal marks draw the same.
  struct Mark {
    uint64_t texture = 0;  // its serial
    std::array<float, 10> numbers{};
    std::array<int, 4> clip{};
    Pixel ink;
    bool additive = false;

    bool operator==(const Mark&) const = default;
  };
  // An output as far as the pixels go.
  struct Shown {
    Mark mark;
    Rect box;  // the pixels it may touch, within its clip

    bool operator==(const Shown& other) const {
      return mark == other.mark && box.min == other.box.min && box.max == other.box.max;
    }
  };
  // The pixels that an upright picture copied pixel on pixel hides, row by row.
  struct Cover {
    const Texture* texture;
    PixelSize corner;
    int width;  // of the columns shown
    Rect clip;
  };
  struct Output {
    Shown shown;
    std::function<void(const Rect& clip)> run;
    // SDL samples a stretched picture that a clip cuts a little differently, so it is drawn whole or not.
    bool cutsCleanly = true;
    std::optional<Cover> cover;
    // Turned by hand, it leaves unsampled what the covers drawn after it in the same pass hide.
    bool skipsCovered = false;
  };

  static Mark markOf(const Texture& texture, Tint tint, std::initializer_list<float> numbers);
  // The output issued, or null where it would touch no pixel.
  Output* issue(Mark mark, const Rect& box, std::function<void(const Rect& clip)> output,
                bool cutsCleanly = true);
  // `area` grown until it cuts none of the outputs [first, last) that cannot be cut.
  Rect uncut(Rect area, std::size_t first, std::size_t last) const;
  // Brings the backdrop in step with the frame's first outputs, and adds to it those that stood still.
  void updateBackdrop(PixelSize output, std::vector<Rect>& changed);
  // Draws the outputs from `first` on, within `area`, over the backdrop or black.
  void redraw(const Rect& area, std::size_t first);
  // Runs output `index` of a pass that draws those before `end`.
  void run(std::size_t index, const Rect& within, std::size_t end);
  void blit(const Texture& texture, PixelSize corner, Tint tint, float share);
  // Upright, in the output's pixels of `box`, mirrored where `flip` is negative.
  void stretch(const Texture& texture, const Rect& box, Vec2 flip, Tint tint, float share);
  // `placement` maps the texture's pixels to the output's, and `part` is in the texture's.
  void drawTurned(const Texture& texture, const Frame& placement, const Rect& part, Tint tint);
  // Within `clip`, its own, and of that only `within`.
  void drawTurnedInSoftware(const Texture& texture, const Frame& placement, const Rect& part, Tint tint,
                            const Rect& clip, const Rect& within);

  // The columns [first, last) of the scratch row at output row `y`, whose left edge is at `left`, that the
  // covers hide, in order.
  std::vector<Columns> hiddenColumns(int y, int left, int first, int last) const;

  SDL_Renderer* renderer_;
  bool still_;
  bool software_;
  TextureCache textures_;
  TexturePointer scratch_;
  PixelSize scratchSize_{0};
  std::vector<Cover> covers_;  // over the output being run, for one that skips what is covered
  Frame toPixels_;
  Rect view_;
  Rect viewport_;
  Rect clip_;  // in pixels
  // Run at the frame's end, once every texture is painted.
  std::vector<Output> outputs_;
  std::vector<Output> lastOutputs_;
  // The last frame's outputs, which the output shows still where it keeps its pixels.
  std::vector<Shown> shown_;
  PixelSize shownSize_{0};
  // The composite of the frame's first outputs, those that have stood still, so that what moves is drawn
  // over a copy of it.
  TexturePointer backdrop_;
  PixelSize backdropSize_{0};
  std::vector<Shown> backdropShows_;
};

}  // namespace engine
