#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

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

// The line cut into its characters, each in its own UTF-8 bytes.
std::vector<std::string> charactersOf(const std::string& utf8) {
  std::vector<std::string> characters;
  for (const unsigned char byte : utf8) {
    if (std::countl_one(byte) == 1 && !characters.empty()) {
      characters.back() += static_cast<char>(byte);
    } else {
      characters.emplace_back(1, static_cast<char>(byte));
    }
  }
  return characters;
}

constexpr float kFar = 1e12f;

// Squared distances along one row or column, after Felzenszwalb and Huttenlocher.
void distanceAlong(std::vector<float>& line) {
  const int count = static_cast<int>(line.size());
  std::vector<float> out(count);
  std::vector<int> apex(count);
  std::vector<float> from(count + 1);
  int hulls = 0;
  apex[0] = 0;
  from[0] = -kFar;
  from[1] = kFar;
  const auto meet = [&](int q, int p) { return ((line[q] + q * q) - (line[p] + p * p)) / (2.0f * (q - p)); };
  for (int q = 1; q < count; ++q) {
    float s = meet(q, apex[hulls]);
    while (s <= from[hulls]) s = meet(q, apex[--hulls]);
    apex[++hulls] = q;
    from[hulls] = s;
    from[hulls + 1] = kFar;
  }
  for (int q = 0, k = 0; q < count; ++q) {
    while (from[k + 1] < q) ++k;
    out[q] = (q - apex[k]) * (q - apex[k]) + line[apex[k]];
  }
  line = std::move(out);
}

// For each pixel, the squared distance to the nearest pixel that is `inside`.
std::vector<float> distancesTo(const std::vector<bool>& inside, int width, int height) {
  std::vector<float> field(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) field[i] = inside[i] ? 0 : kFar;
  std::vector<float> line;
  for (int x = 0; x < width; ++x) {
    line.resize(height);
    for (int y = 0; y < height; ++y) line[y] = field[y * width + x];
    distanceAlong(line);
    for (int y = 0; y < height; ++y) field[y * width + x] = line[y];
  }
  for (int y = 0; y < height; ++y) {
    line.assign(field.begin() + y * width, field.begin() + (y + 1) * width);
    distanceAlong(line);
    std::ranges::copy(line, field.begin() + y * width);
  }
  return field;
}

// The clear parts of a letter that a ball of radius `reach` rolled around it outside cannot enter, and that
// open to the outside, so not its counters: the notches that an outline that wide would fill. Padded by
// `pad` on each side.
Bitmap notchesOf(const Bitmap& letter, int reach, int pad) {
  const int width = letter.width + 2 * pad;
  const int height = letter.height + 2 * pad;
  std::vector<bool> ink(width * height, false);
  for (int y = 0; y < letter.height; ++y) {
    for (int x = 0; x < letter.width; ++x) ink[(y + pad) * width + x + pad] = letter.at(x, y).a >= 128;
  }
  const std::vector<float> toInk = distancesTo(ink, width, height);
  std::vector<bool> beyondReach(ink.size());
  for (size_t i = 0; i < ink.size(); ++i) beyondReach[i] = toInk[i] > static_cast<float>(reach * reach);
  const std::vector<float> toBall = distancesTo(beyondReach, width, height);

  // Clear pixels joined to the border, four ways.
  std::vector<bool> outside(ink.size(), false);
  std::vector<int> open;
  const auto visit = [&](int x, int y) {
    const int i = y * width + x;
    if (ink[i] || outside[i]) return;
    outside[i] = true;
    open.push_back(i);
  };
  for (int x = 0; x < width; ++x) visit(x, 0), visit(x, height - 1);
  for (int y = 0; y < height; ++y) visit(0, y), visit(width - 1, y);
  while (!open.empty()) {
    const int i = open.back();
    open.pop_back();
    const int x = i % width, y = i / width;
    if (x > 0) visit(x - 1, y);
    if (x + 1 < width) visit(x + 1, y);
    if (y > 0) visit(x, y - 1);
    if (y + 1 < height) visit(x, y + 1);
  }

  std::vector<uint8_t> cover(ink.size(), 0);
  for (size_t i = 0; i < ink.size(); ++i) {
    if (!outside[i]) continue;
    cover[i] =
        static_cast<uint8_t>(std::lround(std::clamp(std::sqrt(toBall[i]) - reach - 0.5f, 0.0f, 1.0f) * 255));
  }
  // The letter's own soft edge along a filled notch is filled too, so that no seam shows.
  Bitmap notches({width, height});
  for (int y = 1; y + 1 < height; ++y) {
    for (int x = 1; x + 1 < width; ++x) {
      uint8_t& alpha = notches.at(x, y).a;
      alpha = cover[y * width + x];
      if (!ink[y * width + x]) continue;
      for (const int i : {y * width + x - 1, y * width + x + 1, (y - 1) * width + x, (y + 1) * width + x})
        alpha = std::max(alpha, cover[i]);
    }
  }
  return notches;
}

// Where `piece` lies in `whole` near `guess`, along the row: where they differ least.
int placeAlong(const Bitmap& whole, const Bitmap& piece, int guess, int down) {
  constexpr int kLeeway = 4;
  int best = guess;
  long bestDifference = std::numeric_limits<long>::max();
  for (int left = guess - kLeeway; left <= guess + kLeeway; ++left) {
    long difference = 0;
    for (int y = 0; y < piece.height; ++y) {
      for (int x = 0; x < piece.width; ++x) {
        const int a = piece.at(x, y).a;
        if (a == 0) continue;
        const int wx = left + x, wy = down + y;
        const int b = wx >= 0 && wy >= 0 && wx < whole.width && wy < whole.height ? whole.at(wx, wy).a : 0;
        difference += std::abs(a - b);
      }
    }
    if (difference < bestDifference) {
      bestDifference = difference;
      best = left;
    }
  }
  return best;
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

Lettering solidLetter(Font font, const std::string& line, int pixelsPerEm, int reach) {
  Lettering whole = letter(font, line, pixelsPerEm, 0);
  if (reach <= 0) return whole;
  TTF_Font* plain = open(font, pixelsPerEm);
  std::string before;
  for (const std::string& one : charactersOf(line)) {
    before += one;
    if (one == " ") continue;
    const Lettering alone = letter(font, one, pixelsPerEm, 0);
    int upTo = 0;
    TTF_SizeUTF8(plain, before.c_str(), &upTo, nullptr);
    const int down = whole.baseline - alone.baseline;
    const int left = placeAlong(whole.bitmap, alone.bitmap, upTo - alone.bitmap.width, down);
    const Bitmap notches = notchesOf(alone.bitmap, reach, reach + 1);
    for (int y = 0; y < notches.height; ++y) {
      for (int x = 0; x < notches.width; ++x) {
        const int wx = left - reach - 1 + x, wy = down - reach - 1 + y;
        if (wx < 0 || wy < 0 || wx >= whole.bitmap.width || wy >= whole.bitmap.height) continue;
        uint8_t& cover = whole.bitmap.at(wx, wy).a;
        cover = std::max(cover, notches.at(x, y).a);
      }
    }
  }
  return whole;
}

}  // namespace engine
