#pragma once

#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine {

// A picture to be sampled while turned, in fixed point: positions are in 65536ths of its pixels.
struct TurnedSource {
  const Pixel* pixels;
  int width;
  int32_t limitX, limitY;  // positions at or past these lie outside it
  // For each square of 2^squareShift positions, whether the filter reaches only clear pixels there.
  const uint8_t* clear;
  int squaresAcross;
  int squareShift;
};

// Samples `count` pixels along a row of the output, bilinear, from (x, y) in steps of (stepX, stepY), each
// channel times the tint's unless it is white. Outside the picture and where it is clear they are clear.
void sampleTurnedRow(const TurnedSource& source, int32_t x, int32_t y, int32_t stepX, int32_t stepY,
                     int count, Pixel tint, uint32_t* out);

// The same without wide vector instructions, whatever the processor: what those must match.
void sampleTurnedRowPlainly(const TurnedSource& source, int32_t x, int32_t y, int32_t stepX, int32_t stepY,
                            int count, Pixel tint, uint32_t* out);

}  // namespace engine
