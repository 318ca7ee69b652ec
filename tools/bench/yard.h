#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

// The scene that is timed: 12 seven-body figures and 30 crates tumbling into a pit, all kept awake.
namespace bench {

struct Piece {
  engine::Vec2 position;
  engine::Vec2 size;  // of its box; 0 for none
  float mass;         // 0 for scenery
  int parent = -1;    // in the tree of objects. These are indices of earlier pieces
  int jointedTo = -1;
  bool welded = false;
  engine::Vec2 anchor{0};
};

inline constexpr float kHingeLimit = 45;

std::vector<Piece> yardPieces();

class Yard {
 public:
  virtual ~Yard() = default;
  virtual void advance() = 0;
};

// The same pieces, in Box2D alone and in a whole World.
std::unique_ptr<Yard> makeBareYard();
std::unique_ptr<Yard> makeEngineYard(int inactiveObjects);

}  // namespace bench
