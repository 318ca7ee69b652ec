#pragma once

#include "engine/resources/resources.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_file.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/shell/labs.h"
#include "support/game_test.h"

// A level made of the objects that the test lists, played by real taps.
//
//   TEST_F(Saw, KillsAZombie) {
//     build({{"p_Saw", {2, 0, -2}}});  // name, position, and optionally rotation and scale
//     shoot({2, 0});
//     run("wait for won");
//   }
//
// The first build launches the game, so seed preferences before it. A later one replaces the level.
class LevelTest : public GameTest {
 protected:
  using GameTest::GameTest;
  using Objects = std::vector<game::LevelObject>;

  // Level 3 has no bonus phase and introduces nothing.
  static constexpr int kPlainLevel = 3;
  static constexpr engine::Vec3 kCannonPlace{-6, -3, -3};

  // Returns with the cannon armed. A plain one is added unless the list has its own.
  void build(Objects objects, int level = kPlainLevel) {
    beginBuilding(std::move(objects), level);
    wait(kSetUpSeconds);
  }

  // The same with one more target, which is nowhere: the level needs no weapon, and goes on after the last.
  void buildWithSpareTarget(Objects objects = {}, int level = kPlainLevel) {
    beginBuilding(std::move(objects), level);
    game::scr_MC_Play::countTarget();
    wait(kSetUpSeconds);
  }

  // Returns before any of the objects has started.
  void beginBuilding(Objects objects, int level = kPlainLevel) {
    const auto isCannon = [](const game::LevelObject& object) { return object.name.starts_with("p_Cannon"); };
    if (std::ranges::none_of(objects, isCannon)) objects.push_back({"p_Cannon", kCannonPlace});
    if (!std::exchange(launched_, true)) {
      replaceResource("Instruction", "<Resources/>");  // the real steps name the real levels' objects
      launchToMap();
    }
    replaceResource(game::levelResourcePath(level), game::LevelFile{.objects = std::move(objects)}.toXml());
    game::clearLevel();
    player().tick();
    game::setCurrentLevel(level);
    game::s_levelPower::loadLevelPowers(level);
    game::beginLevel();
  }

  // Waits for the cannon, then taps so that the aim marker stands there.
  void shoot(engine::Vec2 marker) { run(fmt::format("shoot {} {}", marker.x, marker.y)); }

  // Where a zombie's parts, weighed together, are.
  static engine::Vec2 massCentre(engine::ObjectRef zombie) {
    engine::Vec2 moment{0};
    float mass = 0;
    for (const auto& body : zombie->getAllInTree<engine::Body>()) {
      moment += body->owner().frame().point(body->centreOfMass) * body->mass;
      mass += body->mass;
    }
    return moment / mass;
  }

  // Whether a live picture of the object stands over the area, each taken as if unturned: the corners of a
  // turning saw's picture are not the saw.
  static bool standsOver(engine::ObjectRef object, const engine::Rect& area) {
    for (const auto& drawable : object->getAllInTree<engine::Drawable>()) {
      const engine::Rect local = drawable->localBounds();
      const engine::Rect upright =
          engine::Rect::around(engine::Vec2(drawable->owner().position()) + local.centre(), local.size());
      if (drawable->live() && upright.overlaps(area)) return true;
    }
    return false;
  }

  // The HUD's score, with its pill.
  static engine::Rect scoreCounter() {
    return *engine::extentOf(*game::scr_MC_Play::txtMScore->owner().parent());
  }

  // Stands in for a resource, or adds one, as "templates/LC_Objects/probe". A new file each time, as the
  // engine parses a file only once.
  void replaceResource(std::string_view path, std::string_view content) {
    engine::resources::substitute(path, files_.write(fmt::format("{}/{}.xml", ++filesMade_, path), content));
  }

 private:
  static constexpr double kSetUpSeconds = 1.1;

  TemporaryFolder files_;
  int filesMade_ = 0;
  bool launched_ = false;
};
