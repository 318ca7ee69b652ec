// The rules of the gears, mines and arrow traps beyond what every target weapon owes the level.

#include "weapon_test.h"

namespace game {
namespace {

class WeaponFamilies : public WeaponTest {};

TEST_F(WeaponFamilies, AGearTurnedFarOnlyMeshesAndALoneTargetKeepsItsCrusher) {
  struct Case {
    float partnerDegrees;
    int targets;
  };
  for (const Case& row : {Case{251, 1}, {250, 2}}) {
    SCOPED_TRACE(row.partnerDegrees);
    build({{"p_GearWheel", {0, -2, -2}}, {"p_GearWheel", {0, -0.2f, -2}, {0, 0, row.partnerDegrees}}});
    EXPECT_EQ(scr_MC_Play::zombiTarget, row.targets);
  }
  build({{"p_GearWheel", {0, -2, -2}}});
  EXPECT_EQ(scr_MC_Play::zombiTarget, 1);
  EXPECT_FLOAT_EQ(find("crusher")->localPosition().y, 1.05f);
}

TEST_F(WeaponFamilies, ASpentMineBlowsUpTheNextZombieForAFewPoints) {
  buildWithSpareTarget({{"p_Landmine", {0, -3, -2}}, {"p_Floor", {0, -3.5f, -2}}});
  const ObjectRef first = drop(1, {0, -1.5f});
  ASSERT_TRUE(waitForDeath(first));
  wait(1.5);
  const int scored = scr_MC_Play::newScore;
  const ObjectRef second = drop(3, {0, -1.5f});
  ASSERT_TRUE(waitForDeath(second));
  EXPECT_THAT(scr_MC_Play::newScore - scored, testing::AllOf(testing::Ge(50), testing::Le(99)));
  for (const ObjectRef& part : second->children()) {
    EXPECT_EQ(part->tag(), tags::kZombiePiece);
    EXPECT_TRUE(part->collider());  // a saw below would still cut it
  }
}

TEST_F(WeaponFamilies, AnArrowFliesAsHardAsTheTrapIsTurned) {
  buildWithSpareTarget({{"p_ArrowTrap", {-3, 0, -2}, {45, 0, 0}}});
  EXPECT_EQ(find("p_ArrowTrap(Clone)")->rotation(), Vec3(0));
  const ObjectRef arrow = find("p_ArrowCheck(Clone)");
  ASSERT_TRUE(arrow);
  player().waitUntil([&] { return !arrow->body()->kinematic; }, 2);
  wait(0.1);
  EXPECT_NEAR(arrow->body()->velocity().x, 450 / arrow->body()->mass, 0.5f);
}

}  // namespace
}  // namespace game
