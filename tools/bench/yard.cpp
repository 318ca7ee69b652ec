/*
 * Lays out the whole scene as one flat list: scenery first, then crates, then figures. Pieces name
 * their parent and joint partner by index in that list, so a piece goes in after those it refers
 * to.
 */
#include "yard.h"

namespace bench {
namespace {

using engine::Vec2;

void addFigure(std::vector<Piece>& pieces, Vec2 at) {
  // After 3 pieces of scenery and 30 crates the first figure's root is 33 and its chest 34; the
  // next root is 40. The chest must therefore be pushed straight after the root.
  const int root = static_cast<int>(pieces.size());
  const int chest = root + 1;
  pieces.push_back({at, {0, 0}, 3.5f});
  pieces.push_back({at, {0.4f, 0.5f}, 2.5f, root, root, true});
  pieces.push_back({at + Vec2(0, 0.52f), {0.5f, 0.5f}, 1.2f, root, chest, false, {0, -0.25f}});
  for (const Vec2 limb : {Vec2(-0.3f, 0), Vec2(0.3f, 0), Vec2(-0.11f, -0.47f), Vec2(0.11f, -0.47f)}) {
    pieces.push_back({at + limb, {0.15f, 0.44f}, 0.7f, root, chest, false, {0, 0.2f}});
  }
}

}  // namespace

std::vector<Piece> yardPieces() {
  std::vector<Piece> pieces{{{0, -0.5f}, {18, 1}, 0}, {{-8.5f, 4}, {1, 8}, 0}, {{8.5f, 4}, {1, 8}, 0}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 15; ++column) {
      pieces.push_back({Vec2(column - 7, row) * 0.85f + Vec2(0.2f * row, 0.45f), {0.8f, 0.8f}, 1});
    }
  }
  for (int figure = 0; figure < 12; ++figure) addFigure(pieces, {1.1f * figure - 6, 2.6f + 0.05f * figure});
  return pieces;
}

}  // namespace bench
