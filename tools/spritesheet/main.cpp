// Draws every sprite of a collection on one page, with its name, box and pivot.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite_library.h"

using namespace engine;

namespace {

constexpr int kPageWidth = 1600;
constexpr int kGap = 14;
constexpr int kLabelHeight = 16;
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// Sizes and places are in pixels. `corner` is the top left of the whole cell, label included, and
// is set by layOut; `pivot` counts from the top left of the picture.
struct Cell {
  SDL_Surface* picture;
  SDL_Surface* label;
  SDL_Point corner;
  SDL_Point pivot;
};

Cell makeCell(const SpriteImage& image, float pixelsPerUnit, TTF_Font* font) {
  const Vec2 size = glm::ceil(image.bounds.size() * pixelsPerUnit);
  const std::string svg = image.toSvg(size);
  // SDL reads straight from `svg` without copying it, so the string must outlive the load.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, static_cast<int>(size.x), static_cast<int>(size.y));
  // Closed before the check, so that a failed load releases it too.
  SDL_RWclose(source);
  if (!picture) throw Error("cannot draw \"{}\": {}", image.name, IMG_GetError());
  // World y points up and picture y down, so the pivot is measured from the left and top edges.
  // Bounds from (-1, -2) to (3, 4) at 100 pixels per unit put it at (100, 400).
  const Vec2 pivot = Vec2(-image.bounds.min.x, image.bounds.max.y) * pixelsPerUnit;
  const std::string label = fmt::format("{} {}", image.index, image.name);
  return {picture,
          TTF_RenderUTF8_Blended(font, label.c_str(), {255, 255, 255, 255}),
          {},
          {static_cast<int>(pivot.x), static_cast<int>(pivot.y)}};
}

// Fills the page row by row, and returns its height.
int layOut(std::vector<Cell>& cells) {
  SDL_Point next{kGap, kGap};
  int rowHeight = 0;
  for (Cell& cell : cells) {
    const int width = std::max(cell.picture->w, cell.label->w);
    // The first cell of a row stays even if it is wider than the page, as moving it down would
    // only leave an empty row.
    if (next.x > kGap && next.x + width > kPageWidth) {
      next = {kGap, next.y + rowHeight + kGap};
      rowHeight = 0;
    }
    cell.corner = next;
    next.x += width + kGap;
    rowHeight = std::max(rowHeight, cell.picture->h + kLabelHeight);
  }
  return next.y + rowHeight + kGap;
}

void drawPage(std::vector<Cell>& cells, const char* file) {
  SDL_Surface* page =
      SDL_CreateRGBSurfaceWithFormat(0, kPageWidth, layOut(cells), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(page, nullptr, SDL_MapRGB(page->format, 29, 59, 74));
  for (const Cell& cell : cells) {
    SDL_Rect label{cell.corner.x, cell.corner.y};
    SDL_Rect box{cell.corner.x, cell.corner.y + kLabelHeight, cell.picture->w, cell.picture->h};
    // Worked out before the blits, because SDL_BlitSurface writes the clipped rectangle back into
    // `box`. The mark is drawn last, to lie on top of the picture.
    const SDL_Rect pivot{box.x + cell.pivot.x - 1, box.y + cell.pivot.y - 1, 3, 3};
    SDL_FillRect(page, &box, SDL_MapRGB(page->format, 47, 95, 102));
    SDL_BlitSurface(cell.label, nullptr, page, &label);
    SDL_BlitSurface(cell.picture, nullptr, page, &box);
    SDL_FillRect(page, &pivot, SDL_MapRGB(page->format, 255, 0, 255));
  }
  if (IMG_SavePNG(page, file) != 0) throw Error("cannot write {}: {}", file, IMG_GetError());
}

}  // namespace

int main(int count, char** arguments) {
  // The count includes the program's own name, so 4 means that the three required arguments are
  // there.
  if (count < 4) {
    fmt::print(stderr, "usage: spritesheet RESOURCE_FOLDER COLLECTION PAGE.png [PIXELS_PER_UNIT]\n");
    return 2;
  }
  const bool drawn = guarded([&] {
    resources::mount(arguments[1]);
    const SpriteCollection* collection = findSpriteCollection(arguments[2]);
    if (!collection) throw Error("there is no collection \"{}\"", arguments[2]);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(kLabelFont, 12);
    if (!font) throw Error("cannot open {}", kLabelFont);
    // A scale that cannot be read as a number falls back to the default instead of raising an
    // error.
    const float pixelsPerUnit = parseFloat(count > 4 ? arguments[4] : "").value_or(kSvgUnitsPerWorldUnit);
    std::vector<Cell> cells;
    for (const SpriteImage& image : collection->images) cells.push_back(makeCell(image, pixelsPerUnit, font));
    drawPage(cells, arguments[3]);
  });
  return drawn ? 0 : 1;
}
