#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMeasuringEm = 256;

struct FontFile {
  const char* path;
  const char* package;
};
constexpr FontFile kHeadingFile{"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
                                "fonts-league-spartan"};
constexpr FontFile kBodyFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"};

// Each size and outline stays open, as changing either would empty the font's cache of glyphs.
class OpenFonts {
 public:
  OpenFonts() { TTF_Init(); }
  ~OpenFonts() {
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* get(Font font, int pixelsPerEm, int outline) {
    TTF_Font*& open = fonts_[{font, pixelsPerEm, outline}];
    if (open) return open;
    const FontFile& file = font == Font::Heading ? kHeadingFile : kBodyFile;
    open = TTF_OpenFont(file.path, pixelsPerEm);
    if (!open) throw Error("cannot read the font {}: install the package {}", file.path, file.package);
    TTF_SetFontHinting(open, TTF_HINTING_NONE);
    TTF_SetFontOutline(open, outline);
    return open;
  }

 private:
  std::map<std::tuple<Font, int, int>, TTF_Font*> fonts_;
};

TTF_Font* open(Font font, int pixelsPerEm, int outline = 0) {
  static OpenFonts fonts;
  return fonts.get(font, pixelsPerEm, outline);
}

int heightOf(TTF_Font* font, char32_t character) {
  int top = 0;
  TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
  return top;
}

std::u32string decode(const std::string& utf8) {
  std::u32string characters;
  for (const unsigned char byte : utf8) {
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3f);
    } else {
      characters.push_back(byte & (0x7f >> leadingOnes));
    }
  }
  return characters;
}

}  // namespace

float widthOf(Font font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(open(font, kMeasuringEm), line.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringEm;
}

float capHeightOf(Font font) {
  return static_cast<float>(heightOf(open(font, kMeasuringEm), 'H')) / kMeasuringEm;
}

Lettering letter(Font font, const std::string& line, int pixelsPerEm, int outline) {
  // SDL_ttf lowers the line to make room for a letter that is taller than the font's ascent.
  TTF_Font* plain = open(font, pixelsPerEm);
  int baseline = TTF_FontAscent(plain);
  for (const char32_t character : decode(line)) baseline = std::max(baseline, heightOf(plain, character));
  return {Bitmap::take(
              TTF_RenderUTF8_Blended(open(font, pixelsPerEm, outline), line.c_str(), {255, 255, 255, 255})),
          baseline + outline};
}

}  // namespace engine
