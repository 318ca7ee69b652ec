#pragma once

#include "game/common.h"

namespace game {

// Breaks the object's text into lines of a number of characters, when asked to.
class TextWrap : public Behaviour {
 public:
  int wrapPoint = 0;
  bool hyphen = true;  // also breaks a word longer than a line

  void load(const Fields& fields) override;
  void Wrapping();
};

// Breaks the object's text into lines of a width in the world, when it starts.
class WrapTextMesh : public Behaviour {
 public:
  float desiredWidthOfMesh = 20;

  void load(const Fields& fields) override;
  void onStart() override { Wrap(); }
  // Leaves alone a text that has line breaks already.
  void Wrap();

 private:
  float widthOf(std::string line);
};

}  // namespace game
