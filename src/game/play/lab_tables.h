#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// The two small tables that go with the level files. Their readers raise an Error for a missing or faulty
// one.
namespace game {

// An entry of "levelColor".
struct ObjectColorDetails {
  std::string _objectName;
  engine::Color _color;
};

// A tutorial step of "Instruction".
struct Instructions {
  int _levelno = 0;
  std::string _objectName;  // of the object that blinks, if any
  std::string _objectDis;   // the overlay's text; without one there is no overlay
  engine::Vec3 _Position{0};
  engine::Vec3 _arrowPosition{0};
  engine::Vec3 _handPosition{0};
  int _arrowRotation = 0;
};

// The first is the tint of the lab's platforms.
std::vector<ObjectColorDetails> readLabColors(int lab);
std::vector<Instructions> readLabInstructions(int lab);

}  // namespace game
