#include "engine/render/typeface.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kEm = 128;
constexpr int kStroke = 13;  // the usual outline of a tenth of an em

bool inked(const Lettering& lettering, int x, int y) { return lettering.bitmap.at(x, y).a >= 128; }

// Clear pixels that no path of clear pixels joins to the border: the counters.
int enclosedClearPixels(const Lettering& lettering) {
  const Bitmap& bitmap = lettering.bitmap;
  std::vector<bool> reached(bitmap.pixels.size(), false);
  std::vector<std::pair<int, int>> open;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    if (reached[y * bitmap.width + x] || inked(lettering, x, y)) return;
    reached[y * bitmap.width + x] = true;
    open.emplace_back(x, y);
  };
  for (int x = 0; x < bitmap.width; ++x) visit(x, 0), visit(x, bitmap.height - 1);
  for (int y = 0; y < bitmap.height; ++y) visit(0, y), visit(bitmap.width - 1, y);
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
  }
  int enclosed = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x)
      enclosed += !reached[y * bitmap.width + x] && !inked(lettering, x, y);
  }
  return enclosed;
}

TEST(Typeface, LettersOverAnOutlineFillOnlyTheNotchesItCannotFollow) {
  for (const std::string digits : {"0123456789", "13", "11"}) {
    const Lettering plain = letter(Font::Heading, digits, kEm, 0);
    const Lettering solid = solidLetter(Font::Heading, digits, kEm, kStroke);
    const Lettering outline = letter(Font::Heading, digits, kEm, kStroke);
    ASSERT_EQ(solid.bitmap.size(), plain.bitmap.size());
    int filled = 0;
    for (int y = 0; y < plain.bitmap.height; ++y) {
      for (int x = 0; x < plain.bitmap.width; ++x) {
        if (!inked(solid, x, y) || inked(plain, x, y)) continue;
        ++filled;
        // Nothing of the letters shows beyond their outline.
        EXPECT_TRUE(inked(outline, x + kStroke, y + kStroke)) << digits << " at " << x << ", " << y;
      }
    }
    // Counters stay open, and letters stay apart.
    EXPECT_EQ(enclosedClearPixels(solid), enclosedClearPixels(plain)) << digits;
    if (digits != "11") {
      EXPECT_GT(filled, 0) << digits;
    }
  }
  const Lettering ones = solidLetter(Font::Heading, "11", kEm, kStroke);
  const int middle = ones.bitmap.width / 2;
  bool gap = false;
  for (int x = middle - kStroke; x <= middle + kStroke; ++x) gap = gap || !inked(ones, x, ones.baseline - 10);
  EXPECT_TRUE(gap);
}

TEST(Typeface, WithoutAnOutlineLettersAreAsDrawn) {
  const Lettering plain = letter(Font::Heading, "3", kEm, 0);
  const Lettering solid = solidLetter(Font::Heading, "3", kEm, 0);
  EXPECT_EQ(solid.bitmap.pixels, plain.bitmap.pixels);
}

}  // namespace
