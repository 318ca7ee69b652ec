// The show that a won level puts on with the zombies left: real shots at the real bonus weapons.

#include "game/play/cannon.h"
#include "game/ui/labels.h"
#include "weapon_test.h"

namespace game {
namespace {

class PanelSpy : public Behaviour {
 public:
  static inline int opened = 0;
  PanelSpy() {
    listen("init_levelComplete", [] { ++opened; });
  }
};

REGISTER_COMPONENT(PanelSpy);

constexpr int kBonusLevel = 6;
constexpr std::string_view kBonusWeapons[] = {"p_BonousSpike", "p_LevelSkip_Update", "p_BonusEleRays"};

class BonusPhase : public WeaponTest {
 protected:
  BonusPhase() { replaceResource("templates/level_completed", "<Object><PanelSpy/></Object>"); }

  // Wins level 6 with a shot into a saw, with that many zombies left.
  void winWith(int zombiesLeft) {
    PanelSpy::opened = 0;
    build({{"p_Saw", {0, -1, -2}}}, kBonusLevel);
    scr_CannonMove::TotalZombies = zombiesLeft + 1;
    fireAt({0, -1});
    player().waitUntil([] { return scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon; }, 3);
    killScore_ = scr_MC_Play::newScore;
  }

  // The draw of a weapon always comes out as this one. Tests run in the source folder.
  static void onlyBonusWeapon(std::string_view name) {
    const std::string file = fmt::format("resources/templates/Powers/{}.xml", name);
    for (std::string_view each : kBonusWeapons)
      engine::resources::substitute(fmt::format("templates/Powers/{}", each), file);
  }

  static std::string scoreShown() { return std::string(scr_MC_Play::txtMScore->value()); }

  int killScore_ = 0;
};

// The score runs up in the HUD meanwhile, and no weapon stands over it.
TEST_F(BonusPhase, EachWeaponTakesEveryZombieOnceInFrontOfTheLevel) {
  for (std::string_view weapon : kBonusWeapons) {
    SCOPED_TRACE(weapon);
    onlyBonusWeapon(weapon);
    winWith(8);
    const int perZombie = 8 * 100 + 3000;
    bool allInFront = true;
    bool counterClear = true;
    player().waitUntil(
        [&] {
          for (const auto& zombie : findAll<scr_Zombi>()) {
            if (!zombie->owner().body()->kinematic) allInFront &= zombie->position().z <= -5.3f;
          }
          const ObjectRef shown = find(fmt::format("{}(Clone)", weapon));
          if (shown && scoreShown() != withSeparators(killScore_))
            counterClear &= !standsOver(shown, scoreCounter());
          return scoreShown() == withSeparators(killScore_ + 8 * perZombie);
        },
        8.5);
    EXPECT_EQ(scoreShown(), withSeparators(killScore_ + 8 * perZombie));
    EXPECT_TRUE(allInFront);
    EXPECT_TRUE(counterClear);
    player().waitUntil([] { return PanelSpy::opened > 0; }, 3);
    EXPECT_EQ(scr_MC_Play::newScore, killScore_ + 8 * perZombie);
    EXPECT_FALSE(findFirst<scr_Zombi>());
  }
}

TEST_F(BonusPhase, ATapSkipsItForTheSameScore) {
  onlyBonusWeapon("p_BonousSpike");
  winWith(7);
  wait(4);
  ASSERT_TRUE(find("BonusSettingObject"));
  run("tap 0 0");
  wait(0.2);
  EXPECT_FALSE(find("BonusSettingObject"));
  EXPECT_EQ(PanelSpy::opened, 1);
  EXPECT_EQ(scr_MC_Play::newScore, killScore_ + 7 * (7 * 100 + 3000));
}

// The hint that a tap skips the show stands in front of all of it.
TEST_F(BonusPhase, AFewAreFiredStraightOutWithTheirPoints) {
  winWith(3);
  int shots = 0;
  std::vector<ObjectRef> seen;
  bool hintInFront = true;
  player().waitUntil(
      [&] {
        const ObjectRef hint = find("p_BonusTTC(Clone)");
        const ObjectRef show = find("BonusSettingObject");
        if (hint && show) {
          for (const auto& drawable : show->getAllInTree<Drawable>()) {
            hintInFront &= !drawable->live() || hint->position().z < drawable->owner().position().z;
          }
        }
        for (const auto& zombie : findAll<scr_Zombi>()) {
          if (zombie->name() == "Zombie" && std::ranges::count(seen, zombie->object()) == 0) {
            seen.push_back(zombie->object());
            ++shots;
            EXPECT_FLOAT_EQ(zombie->position().z, -6);
          }
        }
        return PanelSpy::opened > 0;
      },
      3);
  wait(0.5);
  EXPECT_TRUE(hintInFront);
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(scoreShown(), withSeparators(killScore_ + 3 * 3300));
  EXPECT_EQ(scr_MC_Play::newScore, killScore_ + 3 * 3300);
}

}  // namespace
}  // namespace game
