/*
 * Checks how a fired zombie leaves the level, by its time running out or by staying off screen,
 * when that counts as an escape, and how the gore level changes blood and chunks. The zombies are
 * held still, so that only the waits and the positions set by a test decide their end.
 */
#include "game/play/zombie.h"

#include <set>

#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "support/level_test.h"

namespace game {
namespace {

class Zombie : public LevelTest {
 protected:
  void SetUp() override {
    buildWithSpareTarget();
    // Leaves a single goal in the list, which is why escapes() can read index 0.
    s_mainCamera::mlist_notCompletedGoals = {{.shortName = "GP_SaveZ_Weapons_75", .limit = 75}};
  }

  static int escapes() { return s_mainCamera::mlist_notCompletedGoals[0].currentValue; }

  // Fired, and then held in the middle of the view.
  ObjectRef hovering() {
    const ObjectRef zombie = makeZombie(1);
    zombie->setXY({0, 0});
    findFirst<scr_CannonMove>()->release(zombie, {0, 0}, 0);
    // Kinematic, so physics no longer moves it and it stays where a test puts it.
    zombie->body()->kinematic = true;
    return zombie;
  }
};

TEST_F(Zombie, GoesInAPuffAndCountsAsEscapedUnlessAWeaponHadIt) {
  const ObjectRef escaped = hovering();
  const ObjectRef killed = hovering();
  const ObjectRef impaledLater = hovering();
  destroy(killed->get<scr_Zombi>());
  impaledLater->setTag(kUntagged);
  send(impaledLater, "destroyBall", 1);
  wait(3.1);
  EXPECT_FALSE(impaledLater);
  wait(1.8);
  // At 4.9 seconds the zombie is whole; at 5.1 only the puff is left, so the change falls at about
  // five seconds.
  EXPECT_EQ(escaped->childCount(), 6);
  wait(0.2);
  ASSERT_EQ(escaped->childCount(), 1);
  EXPECT_THAT(escaped->childAt(0)->name(), testing::StartsWith("CFXM_Virus"));
  wait(1);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(killed->childCount(), 6);
  // Of the three only the first counts: one lost its script, and the other was untagged before it
  // went.
  EXPECT_EQ(escapes(), 1);
}

TEST_F(Zombie, IsRemovedIfOffScreenASecondAndAHalfAfterLeaving) {
  const ObjectRef zombie = hovering();
  const auto stay = [&](float y, double time) {
    zombie->setY(y);
    wait(time);
  };
  stay(0, 0.1);
  stay(20, 1.3);
  stay(0, 0.5);
  stay(20, 0.5);
  stay(0, 0.5);
  stay(20, 0.4);
  // The zombie first leaves at 0.1 and is back by 1.4, so it is on screen at 1.6 and stays. It
  // leaves again at 1.9, which puts the next check at 3.4: still there at 3.3, gone at 3.5,
  // although it came back in between.
  ASSERT_TRUE(zombie);
  wait(0.2);
  EXPECT_FALSE(zombie);
  wait(4);
  // Waits well past the five seconds, to show that a zombie removed off screen is not counted
  // later.
  EXPECT_EQ(escapes(), 0);
}

TEST_F(Zombie, TheGoreLevelFadesBloodAndHidesChunks) {
  send(mainCamera(), "setBloodOpecity", 5);
  EXPECT_EQ(prefs::BloodStatus.get(), 1);
  EXPECT_FLOAT_EQ(Material::named("m_Blood1").tint.a, 0.15);
  const ObjectRef hidden = takeFromPool("blood-saw");
  const ObjectRef splash = takeFromPool("zombie-blood");
  wait(0.9);
  EXPECT_EQ(hidden->localScale(), Vec3(0));
  EXPECT_FALSE(splash);

  send(mainCamera(), "setBloodOpecity", 0);
  EXPECT_FLOAT_EQ(Material::named("m_Blood1").tint.a, 0.7);
  std::set<int> counts;
  // If the four counts are equally likely, forty draws miss one of them about once in 25,000 runs.
  for (int i = 0; i < 40; ++i) {
    const ObjectRef chunks = takeFromPool("blood-saw");
    player().tick(2);
    counts.insert(chunks->childCount());
    EXPECT_GT(chunks->childAt(0)->body()->velocity().y, 0);
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace game
