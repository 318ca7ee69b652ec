#include "game/play/level_builder.h"

#include "game/contraptions/obstacle.h"
#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/play/scoring.h"
#include "game/shell/labs.h"

namespace game {

REGISTER_COMPONENT(ReadFullLevel);

namespace {

// Before any object exists: the targets and obstacles count themselves as they start.
void resetLevelState() {
  scr_MC_Play::game_mode = scr_MC_Play::kInLevel;
  scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  scr_MC_Play::clearOutcome();
  scr_MC_Play::TOTALOBSTACLES = 0;
  scr_CannonMove::allowTouch = 0;
}

// Without either, the player could neither play the level nor leave it.
bool hasCannonAndTarget() {
  const bool hasCannon = static_cast<bool>(findFirst<scr_CannonMove>());
  if (hasCannon && (scr_MC_Play::targetsRemain() || scr_MC_Play::levelLost())) return true;
  logError(fmt::format("level {} has no {}", currentLevel(), hasCannon ? "target" : "cannon"));
  return false;
}

}  // namespace

ReadFullLevel::ReadFullLevel() {
  listen("SetupLevel", &ReadFullLevel::SetupLevel);
  listen("StopBlinking", &ReadFullLevel::StopBlinking);
}

Routine ReadFullLevel::SetupLevel() {
  for (const char* part : {"pause", "BtnPowers", "p_Lables"})
    levelHud()->child(part)->setActiveWithDescendants(true);
  resetLevelState();

  // The level can be played without its colours or its tutorial.
  const int lab = currentLab();
  mListColorDetails.clear();
  mListInstDetails.clear();
  guarded([&] { mListColorDetails = readLabColors(lab); });
  guarded([&] { mListInstDetails = readLabInstructions(lab); });
  const bool built = guarded([&] { buildObjects(); });

  co_await seconds(0.5);
  if (!built || !hasCannonAndTarget()) {
    co_await seconds(0.5);  // for the power screen to slide away
    abandonLevel();
    co_return;
  }
  // Counted now, because a quick shot can kill before the count is shown.
  scr_MC_Play::TOTALTARGETS = scr_MC_Play::targetsLeft();
  showPopUp();
  beginTutorial();

  co_await seconds(0.5);
  refreshTargetText();
}

void ReadFullLevel::buildObjects() {
  const LevelFile file = LevelFile::load(currentLevel());
  for (const std::string& fault : file.faults) logError(fault);
  for (const LevelObject& placement : file.objects) guarded([&] { buildObject(placement); });
}

void ReadFullLevel::buildObject(const LevelObject& placement) {
  const std::string path = std::string(kLevelObjectFolder) + placement.name;
  if (!templateExists(path))
    throw Error("level {} names {}, which has no template", currentLevel(), placement.name);

  const ObjectRef made = instantiate(path);
  if (!made) return;
  made->add<GamePlayObject>();
  made->setPosition(placement.position);
  made->setLocalRotation(placement.rotation);
  made->setLocalScale(placement.scale);
  made->setActiveWithDescendants(true);

  if (made->tag() != tags::kPlatform) return;
  if (mListColorDetails.empty()) throw Error("lab {} has no colour for {}", currentLab(), placement.name);
  for (const Ref<Sprite>& sprite : made->getAllInTree<Sprite>())
    sprite->color = mListColorDetails.front()._color;
}

}  // namespace game
