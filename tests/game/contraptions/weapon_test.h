#pragma once

#include "engine/audio/audio_system.h"
#include "game/contraptions/target_weapon.h"
#include "game/play/zombie.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "support/level_test.h"

// Target weapons in a level of their own.
class WeaponTest : public LevelTest {
 protected:
  static constexpr engine::Vec3 kPinned{1, 0, 0};
  static constexpr int kGoalLimit = 1000;

  // Returns the zombie, as it leaves the cannon.
  engine::ObjectRef fireAt(engine::Vec2 marker) {
    run("wait for cannon");
    const auto earlier = zombiesInPlay();
    shoot(marker);
    engine::ObjectRef fired;
    player().waitUntil([&] {
      for (const engine::ObjectRef& zombie : zombiesInPlay()) {
        if (std::ranges::count(earlier, zombie) == 0) fired = zombie;
      }
      return static_cast<bool>(fired);
    });
    return fired;
  }

  // A zombie of a chosen type falls from there, on its head or its feet.
  static engine::ObjectRef drop(int type, engine::Vec2 place, bool headFirst = false) {
    const engine::ObjectRef zombie = game::makeZombie(type);
    zombie->setXY(place);
    zombie->setAngle(headFirst ? 180 : 0);
    zombie->body()->kinematic = false;
    return zombie;
  }

  // Until a weapon has claimed it.
  bool waitForDeath(engine::ObjectRef zombie) {
    return player().waitUntil([&] { return zombie && zombie->tag() != game::tags::kZombie; }, 4);
  }

  // As the pause menu does.
  static void setLessGore(bool less) {
    game::prefs::BloodStatus.set(less ? 1 : 0);
    for (const auto& weapon : engine::findAll<game::TargetWeapon>())
      send(weapon->object(), "setBloodOpecity");
  }

  static void activateGoals(const std::vector<std::string>& keys) {
    auto& active = game::s_mainCamera::mlist_notCompletedGoals;
    active.clear();
    for (const std::string& key : keys) active.push_back({.shortName = key, .limit = kGoalLimit});
  }

  // As "GP_Kill_10=1 GP_Litre_1000=10", leaving out those that have not begun.
  static std::string goalProgress() {
    std::string list;
    for (const game::goals& goal : game::s_mainCamera::mlist_notCompletedGoals) {
      if (goal.currentValue > 0) list += fmt::format(" {}={}", goal.shortName, goal.currentValue);
    }
    return std::string(engine::trim(list));
  }

  static bool isShown(std::string_view picture) {
    return std::ranges::any_of(engine::findAll<engine::Sprite>(),
                               [&](const auto& sprite) { return sprite->imageName() == picture; });
  }

  static bool wasHeard(std::string_view clip) {
    return std::ranges::count(engine::world().audio().recentClips(), clip) > 0;
  }

 private:
  static std::vector<engine::ObjectRef> zombiesInPlay() {
    std::vector<engine::ObjectRef> zombies;
    for (const auto& zombie : engine::findAll<game::scr_Zombi>()) {
      if (!zombie->owner().body()->kinematic) zombies.push_back(zombie->object());
    }
    return zombies;
  }
};
