#include "engine/render/turned_row.h"

#include <immintrin.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

// A pixel's four channels, each with room for a product of two; and two pixels' eight.
using Channels = uint16_t __attribute__((vector_size(8)));
using ChannelBytes = uint8_t __attribute__((vector_size(4)));
using PairChannels = uint16_t __attribute__((vector_size(16)));
using PairBytes = uint8_t __attribute__((vector_size(8)));

Channels channelsOf(uint32_t word) {
  return __builtin_convertvector(std::bit_cast<ChannelBytes>(word), Channels);
}

uint32_t wordOf(Channels channels) {
  return std::bit_cast<uint32_t>(__builtin_convertvector(channels, ChannelBytes));
}

PairChannels channelsOf(uint32_t upper, uint32_t lower) {
  return __builtin_convertvector(std::bit_cast<PairBytes>(upper | uint64_t{lower} << 32), PairChannels);
}

// From `a` at 0 to `b` at 256.
template <class Lanes>
Lanes blend(Lanes a, Lanes b, uint16_t weight) {
  return (a * static_cast<uint16_t>(256 - weight) + b * weight) >> 8;
}

// Bilinear, at a position in 256ths of a pixel. Whole coordinates are the centres of pixels. Clear
// pixels are not told apart: a branch there costs more than it saves.
uint32_t sample(const Pixel* pixels, int stride, int fineX, int fineY, Channels tint, bool plain) {
  const Pixel* corner = pixels + (fineY >> 8) * stride + (fineX >> 8);
  const auto word = [&](int offset) { return std::bit_cast<uint32_t>(corner[offset]); };
  // The upper and the lower pair at once.
  const PairChannels across = blend(channelsOf(word(0), word(stride)), channelsOf(word(1), word(stride + 1)),
                                    static_cast<uint16_t>(fineX & 255));
  const Channels mixed =
      blend(Channels{across[0], across[1], across[2], across[3]},
            Channels{across[4], across[5], across[6], across[7]}, static_cast<uint16_t>(fineY & 255));
  // Each channel times the tint's, which SDL would otherwise do on its slowest path.
  return wordOf(plain ? mixed : (mixed * tint + 255) >> 8);
}

bool isPlain(Pixel tint) { return tint == Pixel::of(kWhite); }

constexpr int kLanes = 4;  // pixels sampled at once

// Each pixel's filter weights, (256 - w, w) in its two halves of 16 bits, spread over the channels of the
// pixels it weighs: the even pixels' for the first of each half of a 256-bit register, the odd ones'.
struct Weights {
  __m256i even, odd;
};

[[gnu::target("avx2")]] Weights weightsOf(__m128i positions) {
  const __m128i weight = _mm_and_si128(_mm_srli_epi32(positions, 8), _mm_set1_epi32(255));
  const __m128i pairs = _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(256), weight), _mm_slli_epi32(weight, 16));
  const __m256i spread = _mm256_cvtepu32_epi64(pairs);
  const __m256i evenPattern = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                                               0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3);
  const __m256i oddPattern = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11,  //
                                              8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
  return {_mm256_shuffle_epi8(spread, evenPattern), _mm256_shuffle_epi8(spread, oddPattern)};
}

// Given pairs of channels (a, b) in the halves of each 128 bits, (a * (256 - w) + b * w) >> 8 in the lower.
[[gnu::target("avx2")]] __m256i weighed(__m256i pairs, __m256i weights) {
  const __m256i products = _mm256_mullo_epi16(pairs, weights);
  return _mm256_srli_epi16(_mm256_add_epi16(products, _mm256_bsrli_epi128(products, 8)), 8);
}

// Four pixels at once, in the same integer steps as `sample`, and so to the same values.
[[gnu::target("avx2")]] void sampleWide(const TurnedSource& source, int32_t x, int32_t y, int32_t stepX,
                                        int32_t stepY, int groups, Pixel tint, uint32_t* out) {
  const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
  __m128i xs = _mm_add_epi32(_mm_set1_epi32(x), _mm_mullo_epi32(lanes, _mm_set1_epi32(stepX)));
  __m128i ys = _mm_add_epi32(_mm_set1_epi32(y), _mm_mullo_epi32(lanes, _mm_set1_epi32(stepY)));
  const __m128i groupStepX = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepX) * kLanes));
  const __m128i groupStepY = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(stepY) * kLanes));
  const __m128i limitX = _mm_set1_epi32(source.limitX), limitY = _mm_set1_epi32(source.limitY);
  const __m128i before = _mm_set1_epi32(-1), width = _mm_set1_epi32(source.width);
  const __m128i squareShift = _mm_cvtsi32_si128(source.squareShift);
  const __m128i squaresAcross = _mm_set1_epi32(source.squaresAcross);
  const __m128i laneBits = _mm_setr_epi32(1, 2, 4, 8);
  const Pixel* pixels = source.pixels;
  const bool plain = isPlain(tint);
  const __m256i tints = _mm256_set1_epi64x(static_cast<long long>(
      tint.b | uint64_t{tint.g} << 16 | uint64_t{tint.r} << 32 | uint64_t{tint.a} << 48));
  const __m256i zero = _mm256_setzero_si256();

  for (int group = 0; group < groups; ++group, out += kLanes) {
    const __m128i inside =
        _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(xs, before), _mm_cmpgt_epi32(ys, before)),
                      _mm_and_si128(_mm_cmpgt_epi32(limitX, xs), _mm_cmpgt_epi32(limitY, ys)));
    const int insideLanes = _mm_movemask_ps(_mm_castsi128_ps(inside));
    alignas(16) int32_t squares[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(squares),
                    _mm_add_epi32(_mm_mullo_epi32(_mm_sra_epi32(ys, squareShift), squaresAcross),
                                  _mm_sra_epi32(xs, squareShift)));
    int needed = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
      if ((insideLanes >> lane & 1) && !source.clear[squares[lane]]) needed |= 1 << lane;
    }
    const __m128i at = _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(ys, 16), width), _mm_srai_epi32(xs, 16));
    const Weights across = weightsOf(xs), down = weightsOf(ys);
    xs = _mm_add_epi32(xs, groupStepX);
    ys = _mm_add_epi32(ys, groupStepY);
    if (needed == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_setzero_si128());
      continue;
    }
    const __m128i need = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(needed), laneBits), laneBits);
    // Each pixel's two neighbours across, on its row and on the next; the first pixel's for one not needed.
    // Loads one by one beat a gather here.
    alignas(16) int32_t corners[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(corners), _mm_and_si128(at, need));
    const auto pair = [&](int lane, int below) {
      long long both;
      std::memcpy(&both, pixels + corners[lane] + below, sizeof both);
      return both;
    };
    const __m256i upper = _mm256_setr_epi64x(pair(0, 0), pair(1, 0), pair(2, 0), pair(3, 0));
    const int stride = source.width;
    const __m256i lower =
        _mm256_setr_epi64x(pair(0, stride), pair(1, stride), pair(2, stride), pair(3, stride));
    const __m256i upperEven = weighed(_mm256_unpacklo_epi8(upper, zero), across.even);
    const __m256i upperOdd = weighed(_mm256_unpackhi_epi8(upper, zero), across.odd);
    const __m256i lowerEven = weighed(_mm256_unpacklo_epi8(lower, zero), across.even);
    const __m256i lowerOdd = weighed(_mm256_unpackhi_epi8(lower, zero), across.odd);
    const __m256i even = weighed(_mm256_unpacklo_epi64(upperEven, lowerEven), down.even);
    const __m256i odd = weighed(_mm256_unpacklo_epi64(upperOdd, lowerOdd), down.odd);
    __m256i mixed = _mm256_unpacklo_epi64(even, odd);
    if (!plain)
      mixed =
          _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(mixed, tints), _mm256_set1_epi16(255)), 8);
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0b1000);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_and_si128(_mm256_castsi256_si128(packed), need));
  }
}

bool hasWideVectors() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

void sampleTurnedRowPlainly(const TurnedSource& source, int32_t x, int32_t y, int32_t stepX, int32_t stepY,
                            int count, Pixel tint, uint32_t* out) {
  const bool plain = isPlain(tint);
  const Channels tintChannels = channelsOf(std::bit_cast<uint32_t>(tint));
  const int shift = source.squareShift;
  for (int column = 0; column < count; ++column, x += stepX, y += stepY) {
    const bool inside = x >= 0 && y >= 0 && x < source.limitX && y < source.limitY;
    out[column] = inside && !source.clear[(y >> shift) * source.squaresAcross + (x >> shift)]
                      ? sample(source.pixels, source.width, x >> 8, y >> 8, tintChannels, plain)
                      : 0;
  }
}

void sampleTurnedRow(const TurnedSource& source, int32_t x, int32_t y, int32_t stepX, int32_t stepY,
                     int count, Pixel tint, uint32_t* out) {
  if (!hasWideVectors()) return sampleTurnedRowPlainly(source, x, y, stepX, stepY, count, tint, out);
  const int groups = count / kLanes, done = groups * kLanes;
  sampleWide(source, x, y, stepX, stepY, groups, tint, out);
  // Positions wrap as the plain steps would.
  const auto ahead = [done](int32_t from, int32_t step) {
    return static_cast<int32_t>(static_cast<uint32_t>(from) + static_cast<uint32_t>(step) * done);
  };
  sampleTurnedRowPlainly(source, ahead(x, stepX), ahead(y, stepY), stepX, stepY, count - done, tint,
                         out + done);
}

}  // namespace engine
