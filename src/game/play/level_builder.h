#pragma once

#include "game/common.h"
#include "game/play/lab_tables.h"
#include "game/play/level_file.h"

namespace game {

// The level builder. "SetupLevel" builds the current level at once, and gives it to the player over the next
// second. "StopBlinking" ends the tutorial's hints.
class ReadFullLevel : public Behaviour {
 public:
  static inline std::string CC;  // the country prefix of localised zombie bodies

  ReadFullLevel();

 private:
  Routine SetupLevel();
  void buildObjects();
  void buildObject(const LevelObject& placement);

  void showPopUp();
  void beginTutorial();
  void blinkHint(const Instructions& step);
  Routine decreaseAlpha(Ref<Sprite> sprite);
  Routine StopBlinking();

  std::vector<ObjectColorDetails> mListColorDetails;
  std::vector<Instructions> mListInstDetails;
  int colorBlink = 0;  // the blinks so far, of all hints together
};

}  // namespace game
