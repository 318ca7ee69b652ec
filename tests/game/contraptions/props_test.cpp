/*
 * Puts ordinary props into a level and checks how they count, pay, sound and move. Zombies are
 * thrown by giving all their bodies one velocity, while the sound checks skip the physics and hand
 * contacts directly to a prop's behaviours. Those checks share the same props from row to row, so
 * earlier sounds can silence later ones and their order matters.
 */
#include "engine/audio/audio_system.h"
#include "game/contraptions/obstacle.h"
#include "game/play/zombie.h"
#include "support/level_test.h"

namespace game {
namespace {

using testing::ElementsAreArray;

class Props : public LevelTest {
 protected:
  static ObjectRef placed(const std::string& name) { return find(name + "(Clone)"); }

  static ObjectRef throwZombie(Vec2 from, Vec2 velocity) {
    const ObjectRef zombie = makeZombie(1);
    zombie->setXY(from);
    for (const auto& body : zombie->getAllInTree<Body>()) {
      body->kinematic = false;
      body->setVelocity(velocity);
    }
    return zombie;
  }

  // The clips that a prop plays when something with that tag meets it.
  static std::vector<std::string> soundsOf(ObjectRef prop, std::string_view otherTag, Vec2 velocity) {
    // Only the tag of this object is meant to matter, so one bracket serves for platforms, zombies
    // and pieces alike.
    const ObjectRef other = instantiate("LC_Objects/p_Bracket");
    other->setTag(otherTag);
    // A reference to the running list: its length is noted before the contact, and what has been
    // added after that is the answer.
    const auto& clips = world().audio().recentClips();
    const auto before = std::ssize(clips);
    prop->forEachBehaviour(
        [&](Behaviour& it) { it.onContact({.other = other, .relativeVelocity = velocity}); });
    return {clips.begin() + before, clips.end()};
  }
};

TEST_F(Props, EachCountsAndOnlyPlainOnesPayOnce) {
  buildWithSpareTarget({{"p_Platform_3", {0, -3, -2}},
                        {"p_Strut_2", {0, -3, -2}},
                        {"p_Platform_1", {5, -3, -2}},
                        {"p_Drum", {5, -2.1f, -2}}});
  EXPECT_EQ(scr_MC_Play::TOTALOBSTACLES, 3);

  // The second zombie lands on the same spot and must add nothing, so the counter reads 25 both
  // times.
  for (int zombie = 0; zombie < 2; ++zombie) {
    throwZombie({0, 0}, {0, -4});
    wait(1);
    EXPECT_EQ(scr_MC_Play::txtMScore->value(), "25");
  }

  // Comes in from the side at the drum's height. The drum is lost without paying, and the obstacle
  // count stays at 3 although it is gone.
  throwZombie({3.5f, -1.5f}, {12, 0});
  wait(3);
  EXPECT_FALSE(placed("p_Drum")) << "knocked out of view";
  EXPECT_EQ(scr_MC_Play::newScore, 25);
  EXPECT_EQ(scr_MC_Play::TOTALOBSTACLES, 3);
}

TEST_F(Props, ChainsOutliveLeavingTheView) {
  buildWithSpareTarget({{"p_HangingWeight_2", {0, 3, -2}}});
  const ObjectRef load = placed("p_HangingWeight_2")->child("load");
  // Carries the chain far out of view, where a loose prop such as the drum above would be removed.
  placed("p_HangingWeight_2")->setXY({30, 3});
  wait(0.5);
  EXPECT_TRUE(load);
}

TEST_F(Props, RubberThrowsAWholeZombieBack) {
  for (const char* rubber : {"p_BouncyPad", "p_Bumper"}) {
    buildWithSpareTarget({{rubber, {0, -3, -2}}});
    const ObjectRef zombie = throwZombie({0, 0}, {0, -8});
    wait(1);
    // It set out from y 0, so rising past 1 means that the rubber gave back more than the fall
    // alone would.
    EXPECT_GT(zombie->position().y, 1) << rubber;
    EXPECT_EQ(scr_MC_Play::newScore, 25) << rubber;
    destroy(zombie);
  }
}

TEST_F(Props, ContactsSoundByImpact) {
  struct Case {
    std::string prop;
    std::string otherTag;
    Vec2 velocity;
    std::vector<std::string> heard;
  };
  // Rows run in order, a tenth of a second apart, so place a new one with care. An empty list
  // means silence. Speed alone does not decide: (-2, -2) is about 2.83 and sounds on the crate,
  // while (0, -3) is faster and does not.
  const Case cases[] = {
      {"p_Crate", "PlatForm", {0, -3}, {}},
      {"p_Crate", "PlatForm", {-2, -2}, {"WoodenCollide"}},
      {"p_Crate", "PlatForm", {9, -9}, {}},
      {"p_Crate", "ZombiePices", {9, 0}, {}},
      {"p_Platform_8", "Objects_Wooden1", {9, 0}, {}},
      {"p_Crate", "Zombie", {2, 0}, {}},
      {"p_Crate", "Zombie", {3, 0}, {"ZombieObjectCollide"}},
      {"p_Crate", "Zombie", {9, 0}, {}},  // too soon after the last
      {"p_Wheel", "PlatForm", {1, 0}, {"WheelRolling"}},
      {"p_Wheel", "PlatForm", {4, 0}, {}},
      {"p_Wheel", "PlatForm", {5, 0}, {}},
      {"p_Wheel", "PlatForm", {6, 0}, {"MetalCollide"}},
  };
  buildWithSpareTarget(
      {{"p_Platform_8", {2, -3, -2}}, {"p_Crate", {0, -2.35f, -2}}, {"p_Wheel", {3, -2.25f, -2}}});
  for (const Case& c : cases) {
    EXPECT_THAT(soundsOf(placed(c.prop), c.otherTag, c.velocity), ElementsAreArray(c.heard))
        << c.prop << " and " << c.otherTag << " at " << c.velocity.x << ", " << c.velocity.y;
    wait(0.1);
  }
  // The same contact was silent at the end of the rows; after a pause it sounds again, so the
  // silence was only a delay.
  wait(1.5);
  EXPECT_THAT(soundsOf(placed("p_Crate"), "Zombie", {3, 0}), testing::ElementsAre("ZombieObjectCollide"));
}

TEST_F(Props, StandStillUntilHit) {
  buildWithSpareTarget({{"p_Floor", {0, -4.9f, -2}},
                        {"p_CrateLarge", {6, -3.75f, -2}},
                        {"p_Crate", {6, -2.65f, -2}},
                        {"p_CrateBanded", {6, -1.75f, -2}},
                        {"p_CrateSmall", {6, -1, -2}},
                        {"p_Seesaw", {-2, -4.4f, -2}},
                        {"p_LooseChain", {-6, 3, -2}},
                        {"p_Trapdoor", {-4, 0, -2}},
                        {"p_Crate", {-2.5f, 0.59f, -2}},
                        {"p_HangingPlatform_4", {1, 3.8f, -2}},
                        {"p_Ball", {1.5f, 0.425f, -2}}});
  std::vector<std::pair<ObjectRef, Vec3>> places;
  for (const auto& body : findAll<Body>()) places.emplace_back(body->object(), body->owner().position());
  // Long enough for slow creep to add up: a prop that drifts by 0.001 a second would reach the
  // limit of 0.02.
  wait(20);
  for (const auto& [prop, place] : places)
    EXPECT_LT(glm::distance(prop->position(), place), 0.02f) << prop->path();

  const ObjectRef top = placed("p_CrateSmall");
  throwZombie({4, -2}, {8, 0});
  // Let go at rest above the trapdoor, so its weight and fall alone must open the leaf.
  throwZombie({-2.9f, 2.5f}, {0, 0});
  wait(3);
  // The crate may have left the view and been removed, which counts as toppled too; it started at
  // y -1.
  EXPECT_TRUE(!top || top->position().y < -3) << "the stack topples";
  const ObjectRef leaf = placed("p_Trapdoor")->child("leaf");
  // Measured at a point fixed in the leaf's own frame, so it sinks as the leaf swings even if the
  // leaf's origin stays put.
  EXPECT_LT(leaf->frame().point({2, 0}).y, -1) << "the trapdoor gives way";
}

}  // namespace
}  // namespace game
