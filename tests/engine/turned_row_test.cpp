#include "engine/render/turned_row.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr int kSquare = 8;
constexpr int kRow = 203;  // not a whole number of lanes

// Random pixels, with a clear band across the middle so that some squares are skipped.
Bitmap speckled() {
  std::mt19937 random(7);
  Bitmap bitmap({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool clear = y >= 24 && y < 40;
      bitmap.at(x, y) = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                         static_cast<uint8_t>(random()), clear ? uint8_t{0} : static_cast<uint8_t>(random())};
    }
  }
  return bitmap;
}

}  // namespace

// Rows that start outside, cross the picture at many angles and leave it, tinted and not: whatever the
// processor, each pixel is what the plain sampler makes of it.
TEST(TurnedRow, EveryPathSamplesAsThePlainOne) {
  const Bitmap bitmap = speckled();
  const std::vector<uint8_t> clear = bitmap.clearSquares(kSquare);
  const auto fixed = [](double value) { return static_cast<int32_t>(std::lround(value * 65536)); };
  const TurnedSource source{.pixels = bitmap.pixels.data(),
                            .width = kSide,
                            .limitX = fixed(kSide - 1),
                            .limitY = fixed(kSide - 1),
                            .clear = clear.data(),
                            .squaresAcross = kSide / kSquare,
                            .squareShift = 3 + 16};
  int sampled = 0;
  for (const Pixel tint : {Pixel{255, 255, 255, 255}, Pixel{77, 216, 255, 200}}) {
    for (int turn = 0; turn < 36; ++turn) {
      const double angle = turn * 10.3 * M_PI / 180, scale = 0.35 + turn % 3 * 0.3;
      const int32_t stepX = fixed(std::cos(angle) * scale), stepY = fixed(std::sin(angle) * scale);
      const int32_t x = fixed(kSide / 2.0) - stepX * (kRow / 2),
                    y = fixed(kSide / 2.0 + 3.7) - stepY * (kRow / 2);
      std::vector<uint32_t> plain(kRow, 1), any(kRow, 2);
      sampleTurnedRowPlainly(source, x, y, stepX, stepY, kRow, tint, plain.data());
      sampleTurnedRow(source, x, y, stepX, stepY, kRow, tint, any.data());
      ASSERT_EQ(any, plain) << "at " << turn * 10.3 << " degrees";
      sampled += static_cast<int>(std::ranges::count_if(plain, [](uint32_t pixel) { return pixel != 0; }));
    }
  }
  EXPECT_GT(sampled, 1000);  // the rows did cross the picture
}
