// Every level's solution depends on what these tests hold fixed.

#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "support/level_test.h"

namespace game {
namespace {

// Fires single zombies at chosen markers and measures where their bodies go. The helpers that
// follow a zombie destroy it afterwards, so that it cannot get in the way of the next shot.
class Flight : public LevelTest {
 protected:
  // A floor, and a wall to its right.
  void buildRoom(Vec3 cannon = kCannonPlace) {
    // The floor's top lies at -5 + 0.5 = -4.5 and the wall's near face at 6 - 0.1 = 5.9; the
    // expected resting places depend on both.
    buildWithSpareTarget({{"p_Cannon", cannon}});
    replaceResource("templates/room", R"(<Object at="0 0 -2"><GamePlayObject/>
        <Box size="30 1" offset="0 -5"/><Box size="0.2 30" offset="6 0"/></Object>)");
    instantiate("room");
  }

  // Returns in the tick of the launch.
  ObjectRef fire(Vec2 marker, int type = 1) {
    // Waits for the reload and refills the count, so that a long series of shots never runs out of
    // zombies. The loaded zombie is then swapped for one of the wanted type. It starts inactive
    // because the launch activates it, and that change is how the tick of the launch is
    // recognised. The tap goes one unit below the marker, since the marker stands that far above
    // the finger.
    player().waitUntil([] { return scr_CannonMove::allowTouch == 1; });
    scr_CannonMove::TotalZombies = scr_MC_Play::kZombiesPerLevel;
    const auto cannon = findFirst<scr_CannonMove>();
    destroy(cannon->goZombi);
    cannon->zombieType = type;
    const ObjectRef zombie = cannon->goZombi = makeZombie(type);
    zombie->setActive(false);
    player().tap(marker - Vec2(0, 1));
    player().waitUntil([&] { return zombie->active(); });
    return zombie;
  }

  // Looks once per tick for at most two seconds and stops early if the zombie has been taken away.
  // The result is the least distance at a tick, not along the path between ticks.
  float nearestApproach(ObjectRef zombie, Vec2 point) {
    float nearest = 100;
    for (int i = 0; i < 2 * kTicksPerSecond && zombie; ++i, player().tick()) {
      nearest = std::min(nearest, glm::distance(massCentre(zombie), point));
    }
    destroy(zombie);
    return nearest;
  }

  // The time runs from the call, so pass a zombie that has just been launched to get its age. The
  // head hangs on a joint, so its place shows the tumble as well as the path.
  Vec2 headAfter(ObjectRef zombie, double time) {
    wait(time);
    const Vec2 head = zombie->child("Head")->position();
    destroy(zombie);
    return head;
  }
};

TEST_F(Flight, TheRootAloneIsLaunchedByTheRule) {
  buildWithSpareTarget();
  const ObjectRef rightward = fire({-2, 0});
  // The limbs get no speed of their own at the launch, hence the head at rest below; the joints
  // pull them along afterwards. The spin's sign follows the side: -7 for a shot to the right, 7 to
  // the left.
  EXPECT_NEAR(rightward->body()->velocity().x, 12.4, 1e-3);
  EXPECT_NEAR(rightward->body()->velocity().y, 21.4644, 1e-3);
  EXPECT_EQ(rightward->body()->spin(), -7);
  EXPECT_EQ(rightward->child("Head")->body()->velocity(), Vec2(0));
  EXPECT_EQ(fire({-7, 0})->body()->spin(), 7);
}

// The type is drawn by chance, so every one must fly the same.
TEST_F(Flight, PassesThroughTheMarkerFromAnywhere) {
  for (int type = 1; type <= 7; ++type) {
    std::vector<float> misses;
    for (const Vec2 cannon : {Vec2(-6, -3), Vec2(0, -3.5), Vec2(6, 2)}) {
      buildWithSpareTarget({{"p_Cannon", {cannon, -3}}});
      for (const float x : {-7, -5, -3, -1, 1, 3, 5, 7}) {
        for (const float y : {-3.5f, -1.5f, 0.5f, 2.5f, 4.4f}) {
          misses.push_back(nearestApproach(fire({x, y}, type), {x, y}));
        }
      }
    }
    // Each type has 3 * 8 * 5 = 120 shots. After sorting, index 60 is the middle and index 108
    // leaves 11 larger misses, so a few awkward markers may fail without failing the type.
    std::ranges::sort(misses);
    EXPECT_LT(misses[misses.size() / 2], 0.2) << "type " << type;
    EXPECT_LT(misses[misses.size() * 9 / 10], 0.35) << "type " << type;
  }
}

TEST_F(Flight, EveryTypeTumblesAlikeAndAsItAlwaysHas) {
  buildRoom();
  // If these move, every level's solution has to be found again.
  const std::pair<Vec2, Vec2> headByMarker[] = {
      {{-1, 1}, {4.89, -4.17}}, {{5, 0}, {3.94, -4.16}}, {{3, 3}, {4.13, -3.17}}, {{-3, -1}, {0.24, -4.16}}};
  for (const auto& [marker, head] : headByMarker) {
    for (int type = 1; type <= 7; ++type) {
      // After 2.5 s the head's place depends on the launch, the joints and the bounces off floor
      // and wall together, so a small change in any of them shows here.
      EXPECT_LT(glm::distance(headAfter(fire(marker, type), 2.5), head), 0.05) << "type " << type;
    }
  }
}

TEST_F(Flight, TheBullsRootIsTurnedAboutAndCanBeStraightenedWithoutAJolt) {
  buildWithSpareTarget();
  // The yardstick: a zombie of type 1 sent to the same marker and looked at after one second.
  const Vec2 unturned = headAfter(fire({0, 1}), 1);

  const ObjectRef bull = fire({0, 1}, kBullZombie);
  const ObjectRef cannon = find("p_Cannon(Clone)");
  EXPECT_LT(glm::distance(bull->right(), -cannon->right()), 1e-4);
  EXPECT_LT(
      glm::distance(bull->position(), cannon->childAt(0)->position() + Vec3(cannon->right() * 0.7f, 0.9f)),
      1e-4);
  wait(0.5);
  // Straightening moves the root to the chest in mid-flight. The bull then flies another 0.5 s,
  // one second in all, and must meet the yardstick, which it would not if the move changed its
  // speed.
  bull->get<scr_Zombi>()->straighten();
  EXPECT_LT(glm::distance(bull->position(), bull->child("Chest")->position()), 1e-4);
  EXPECT_LT(glm::distance(headAfter(bull, 0.5), unturned), 0.01);
}

TEST_F(Flight, TheHardestShotsIntoAWallNeitherStretchNorJitter) {
  buildRoom({-7.5, -3.5, -3});
  for (const Vec2 marker : {Vec2(9, 3), Vec2(9, 0), Vec2(9, -3.9)}) {
    const ObjectRef zombie = fire(marker);
    const ObjectRef chest = zombie->child("Chest");
    // Gives the joint's anchor as the chest sees it. This stays constant while the joint holds,
    // however the zombie moves, so the drift from the place noted at the launch is the stretch.
    const auto chestEnd = [&](const Ref<HingeJoint>& joint) {
      return chest->frame().localPoint(joint->owner().frame().point(joint->anchor));
    };
    std::vector<std::pair<Ref<HingeJoint>, Vec2>> sockets;
    for (const auto& joint : zombie->getAllInTree<HingeJoint>()) sockets.emplace_back(joint, chestEnd(joint));

    float gap = 0;
    float overTurn = 0;
    for (int i = 0; i < 4.8 * kTicksPerSecond; ++i, player().tick()) {
      for (const auto& [joint, socket] : sockets) {
        // Brings the difference into -180 to 180 degrees before it meets the limits: 350 against
        // 10 counts as -20, not 340.
        const float turn = std::remainder(joint->owner().rotation().z - chest->rotation().z, 360.0f);
        gap = std::max(gap, glm::distance(chestEnd(joint), socket));
        overTurn = std::max({overTurn, joint->limits->x - turn, turn - joint->limits->y});
        // No part may pass the wall's middle, which would mean that it was pushed through.
        ASSERT_LT(joint->owner().position().x, 6);
      }
    }
    EXPECT_LT(gap, 0.1);
    EXPECT_LT(overTurn, 15);
    for (const auto& body : zombie->getAllInTree<Body>()) EXPECT_LT(glm::length(body->velocity()), 0.05);
  }
}

// The skip power throws a zombie into its saw, and the bonus phase throws the zombies left across the view.
TEST_F(Flight, TheSkipAndBonusImpulsesCarryABodyWhereTheyAimFromAnyCorner) {
  buildWithSpareTarget();
  const struct {
    float impulse;
    Vec2 aim;
  } throws[] = {{70, {0, 5}}, {80, {0, 1}}};
  for (const auto& [impulse, aim] : throws) {
    for (const Vec2 from : {Vec2(-7, -4), Vec2(0, -4), Vec2(7, 3)}) {
      const ObjectRef zombie = makeZombie(1);
      zombie->setPosition({from, -6});
      // An object's up is at 90 degrees when its own angle is 0, so this turns up towards the aim.
      // From (0, -4) to (0, 5) the direction is 90 and the angle 0.
      zombie->setAngle(degreesOf(aim - from) - 90);
      findFirst<scr_CannonMove>()->release(zombie, zombie->up() * impulse / zombie->body()->mass, -35);
      EXPECT_LT(nearestApproach(zombie, aim), 1) << impulse << " from " << from.x << " " << from.y;
    }
  }
}

TEST_F(Flight, ALoosePieceHopsButStaysInView) {
  buildWithSpareTarget();
  for (const ObjectRef& part : makeZombie(1)->children()) {
    weighAsLoosePiece(part);
    part->body()->addImpulse({0, 5});
    // The height that the speed reaches against gravity, v * v / 2g. The bounds of 0.5 and 4 allow
    // about 3.1 to 8.9 units per second, which an impulse of 5 gives to masses from about 1.6 down
    // to 0.56.
    const float rise = std::pow(part->body()->velocity().y, 2.0f) / (2 * 9.81f);
    EXPECT_THAT(rise, testing::AllOf(testing::Gt(0.5), testing::Lt(4))) << part->name();
  }
}

TEST_F(Flight, FreezingDoesNotChangeAShot) {
  buildWithSpareTarget();
  const Vec2 unpaused = headAfter(fire({0, 1}), 1);

  const ObjectRef zombie = fire({0, 1});
  wait(0.4);
  freezeLevel();
  const Vec2 held = massCentre(zombie);
  wait(1);
  // A second freeze must not store the standing zombie's zero speed over the real one, and the
  // second resume below must not set the old speed again in mid-flight. The flying time is 0.4 +
  // 0.3 + 0.3 = 1 s, as in the unpaused shot.
  freezeLevel();
  EXPECT_EQ(massCentre(zombie), held);
  resumeLevel();
  wait(0.3);
  resumeLevel();
  EXPECT_LT(glm::distance(headAfter(zombie, 0.3), unpaused), 0.01);
}

}  // namespace
}  // namespace game
