#include "engine/render/typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMeasuringEm = 256;

struct Face {
  const char* family;
  int weight;
  const char* package;
};
constexpr Face kHeading{"League Spartan", FC_WEIGHT_BLACK, "fonts-league-spartan"};
constexpr Face kBody{"Quicksand", FC_WEIGHT_BOLD, "fonts-quicksand"};

// The file of the face, wherever the system keeps it. Fontconfig always offers something; a face of
// another family would not fit the boxes that the layouts were made for.
std::string fileOf(const Face& face) {
  std::unique_ptr<FcPattern, void (*)(FcPattern*)> wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, face.weight);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, void (*)(FcPattern*)> found(FcFontMatch(nullptr, wanted.get(), &result),
                                                         FcPatternDestroy);
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(face.family)) != 0 ||
      FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw Error("cannot find the font {}: install the package {}", face.family, face.package);
  }
  return reinterpret_cast<const char*>(file);
}

// Each size and outline stays open, as changing either would empty the font's cache of glyphs.
class OpenFonts {
 public:
  OpenFonts() { TTF_Init(); }
  ~OpenFonts() {
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
    FcFini();  // else its configuration counts as leaked
  }

  TTF_Font* get(Font font, int pixelsPerEm, int outline) {
    TTF_Font*& open = fonts_[{font, pixelsPerEm, outline}];
    if (open) return open;
    std::string& file = files_[font == Font::Heading ? 0 : 1];
    if (file.empty()) file = fileOf(font == Font::Heading ? kHeading : kBody);
    open = TTF_OpenFont(file.c_str(), pixelsPerEm);
    if (!open) throw Error("cannot read the font {}: {}", file, TTF_GetError());
    TTF_SetFontHinting(open, TTF_HINTING_NONE);
    TTF_SetFontOutline(open, outline);
    return open;
  }

 private:
  std::map<std::tuple<Font, int, int>, TTF_Font*> fonts_;
  std::array<std::string, 2> files_;  // found on first use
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
