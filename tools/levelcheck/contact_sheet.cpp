/*
 * Shrinks each frame's picture to a thumbnail, pastes it into a grid on one bitmap, letters the
 * level number over it and saves the whole as a PNG. Frames fill the rows from the left in the
 * order given. Later drawing covers earlier, so the picture goes down first, then the number's
 * outline, then its fill.
 */
#include "levelcheck/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/typeface.h"

namespace levelcheck {
namespace {

using engine::Bitmap;
using engine::Pixel;

constexpr int kColumns = 5;
constexpr engine::PixelSize kThumbnail{384, 216};
constexpr int kGap = 8;
constexpr int kNumberPixelsPerEm = 40;
constexpr int kNumberOutline = 3;
constexpr int kNumberMargin = 8;  // from the frame's lower left corner, clear of the HUD
constexpr Pixel kBackground{.b = 0x23, .g = 0x14, .r = 0x1a, .a = 255};  // the outlines' plum
constexpr Pixel kNumberColour{.b = 255, .g = 255, .r = 255, .a = 255};

// Copies without clipping, so the picture must fit on the sheet whole.
void paste(Bitmap& sheet, const Bitmap& picture, engine::PixelSize at) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) sheet.at(at.x + x, at.y + y) = picture.at(x, y);
  }
}

// Coverage in the lettering's alpha, laid over in one colour.
void stamp(Bitmap& sheet, const Bitmap& coverage, engine::PixelSize at, Pixel colour) {
  for (int y = 0; y < coverage.height && at.y + y < sheet.height; ++y) {
    for (int x = 0; x < coverage.width && at.x + x < sheet.width; ++x) {
      Pixel& under = sheet.at(at.x + x, at.y + y);
      const int alpha = coverage.at(x, y).a;
      // Works in int and narrows at the end. At alpha 128, white over 35 gives (35 * 127 + 255 *
      // 128) / 255 = 145; alpha 0 keeps what is under, 255 replaces it.
      const auto mix = [alpha](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>((from * (255 - alpha) + to * alpha) / 255);
      };
      under = {
          .b = mix(under.b, colour.b), .g = mix(under.g, colour.g), .r = mix(under.r, colour.r), .a = 255};
    }
  }
}

void label(Bitmap& sheet, int level, engine::PixelSize at) {
  const std::string number = std::to_string(level);
  const engine::Lettering outline =
      engine::letter(engine::Font::Heading, number, kNumberPixelsPerEm, kNumberOutline);
  const engine::Lettering fill = engine::letter(engine::Font::Heading, number, kNumberPixelsPerEm, 0);
  const engine::PixelSize place =
      at + engine::PixelSize(kNumberMargin, kThumbnail.y - kNumberMargin - outline.bitmap.height);
  stamp(sheet, outline.bitmap, place, kBackground);
  // Shifted by the outline's width on both axes, so that the digits sit inside their outline.
  stamp(sheet, fill.bitmap, place + engine::PixelSize(kNumberOutline), kNumberColour);
}

}  // namespace

void drawContactSheet(const std::filesystem::path& file, const std::vector<SheetFrame>& frames) {
  const int count = static_cast<int>(frames.size());
  // Rounds up: 11 frames take (11 + 4) / 5 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  const engine::PixelSize cell = kThumbnail + kGap;
  Bitmap sheet({kColumns * cell.x + kGap, rows * cell.y + kGap}, kBackground);
  for (int i = 0; i < count; ++i) {
    // Frame 7 is in column 2 of row 1, at 8 + 2 * 392 = 792 across and 8 + 224 = 232 down.
    const engine::PixelSize at{kGap + (i % kColumns) * cell.x, kGap + (i / kColumns) * cell.y};
    const Bitmap frame = Bitmap::take(IMG_Load(frames[i].picture.c_str()));
    paste(sheet, frame.resized(kThumbnail), at);
    label(sheet, frames[i].level, at);
  }
  // The surface borrows the sheet's pixels instead of copying them, so the sheet must outlive it.
  // The format needs Pixel to stay four bytes in the order b, g, r, a.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(sheet.pixels.data(), sheet.width, sheet.height, 32,
                                         sheet.width * static_cast<int>(sizeof(Pixel)),
                                         SDL_PIXELFORMAT_BGRA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw engine::Error("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace levelcheck
