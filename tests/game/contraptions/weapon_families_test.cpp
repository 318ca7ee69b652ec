// The rules of the gears, mines and arrow traps beyond what every target weapon owes the level.

#include "game/play/cannon.h"
#include "game/powers/magnet_field.h"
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
    EXPECT_EQ(scr_MC_Play::targetsLeft(), row.targets);
  }
  build({{"p_GearWheel", {0, -2, -2}}});
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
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

TEST_F(WeaponFamilies, ATrapStopsShootingOnceAnArrowHasKilled) {
  buildWithSpareTarget({{"p_ArrowTrap", {-3, 0, -2}, {8, 0, 0}}, {"p_Platform_2", {0, -0.9f, -2}}});
  const ObjectRef trap = find("p_ArrowTrap(Clone)");
  const ObjectRef zombie = drop(1, {0, 0.1f});  // stands in the arrow's lane
  ASSERT_TRUE(waitForDeath(zombie));
  wait(6);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
  EXPECT_FALSE(trap->findChild("ttrGO"));
  std::vector<ObjectRef> arrows = trap->children();
  ASSERT_EQ(arrows.size(), 1u) << "the arrow that killed, and none readied since";
  EXPECT_TRUE(zombie);
  EXPECT_LT(glm::distance(Vec2(zombie->child("Chest")->position()), Vec2(arrows[0]->position())), 1.5f);
}

// The ghost meets nothing but weapons, and these kill through parts of their own.
TEST_F(WeaponFamilies, TheArrowAndTheAcidTakeAGhostToo) {
  const struct {
    LevelObject weapon;
    Vec2 ghostAt, velocity;
  } rows[] = {
      {{"p_ArrowTrap", {-3, 0, -2}, {8, 0, 0}}, {0, 0}, {0, 0}},
      {{"p_Barrel", {0, -2.45f, -2}}, {0, 0.5f}, {0, -6}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.weapon.name);
    buildWithSpareTarget({row.weapon, {"p_Platform_4", {0, -3.2f, -2}}});  // for the barrel to stand on
    const ObjectRef ghost = takeFromPool("ZombieGhost", {row.ghostAt, -2.3f});
    for (const auto& body : ghost->getAllInTree<Body>()) body->setVelocity(row.velocity);
    ASSERT_TRUE(waitForDeath(ghost));
    EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
  }
}

// Several limbs of a ghost enter the open mouth in one step: one kill, scored at once, with no goal.
TEST_F(WeaponFamilies, APumpkinCutsAGhostOnce) {
  buildWithSpareTarget({{"p_Pumpkin", {0, -3, -2}}, {"p_Floor", {0, -3.5f, -2}}});
  activateGoals({"GP_Kill_10", "GP_Litre_1000"});
  stopTweens(find("TopPump"));  // the lid held open, so that the mouth stays a trigger
  wait(1.7);
  const int targets = scr_MC_Play::targetsLeft();
  const int killed = scr_CannonMove::TOTALKILLEDZOMBIE;
  const ObjectRef ghost = takeFromPool("ZombieGhost", {-1.5f, -2.3f, -2.3f});
  for (const auto& body : ghost->getAllInTree<Body>()) body->setVelocity({20, 0});
  player().waitUntil([&] { return !ghost; }, 1);
  EXPECT_FALSE(ghost);
  EXPECT_THAT(scr_MC_Play::newScore, testing::AnyOf(750, 1500));
  EXPECT_EQ(scr_MC_Play::targetsLeft(), targets - 1);
  EXPECT_EQ(scr_CannonMove::TOTALKILLEDZOMBIE, killed + 1);
  wait(2);
  EXPECT_EQ(goalProgress(), "");
}

// The level codes a pumpkin's motion in its rotation and scale, which it then puts back to plain.
TEST_F(WeaponFamilies, APumpkinMovesAsItsPlacementCodes) {
  const struct {
    const char* pumpkin;
    Vec3 rotation, scale;
    float turnPerSecond;
    Vec2 reach;
    bool mirrored;
  } rows[] = {
      {"p_PumpkinRotate", {4, 0, 0}, Vec3(1), 90, {0, 0}, false},
      {"p_PumpkinRotate", {356, 0, 0}, Vec3(1), -90, {0, 0}, false},
      {"p_PumpkinMove", {2, 358, 0}, {1, 1, 1.5f}, 0, {2, -2}, false},
      {"p_Pumpkin", Vec3(0), {-1, 1, 1}, 0, {0, 0}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{} {}", row.pumpkin, row.rotation.x));
    buildWithSpareTarget({{row.pumpkin, {0, 0, -2}, row.rotation, row.scale}});
    const ObjectRef body = find(std::string(row.pumpkin) + "(Clone)");
    EXPECT_EQ(body->localScale(), Vec3(1));
    EXPECT_EQ(body->localRotation().x, 0);
    EXPECT_EQ(body->localRotation().y, row.mirrored ? 180 : 0);

    const float before = body->localRotation().z;
    Vec2 reach{0, 0};
    float turned = 0;
    for (int step = 1; step <= 40; ++step) {
      wait(0.05);
      if (step == 20) turned = wrapDegrees(body->localRotation().z - before + 180) - 180;
      const Vec2 offset(body->position());
      if (glm::length(offset) > glm::length(reach)) reach = offset;
    }
    EXPECT_NEAR(turned, row.turnPerSecond, 3);
    EXPECT_NEAR(reach.x, row.reach.x, 0.15f);
    EXPECT_NEAR(reach.y, row.reach.y, 0.15f);
  }
}

// Carried in from the power screen, both act as the level starts.
TEST_F(WeaponFamilies, TheMagnetAndStickyTakeEachWeaponAsItsKindSays) {
  // The states outlive the level.
  struct CarriedIn {
    int& state;
    int was = state;
    ~CarriedIn() { state = was; }
  } magnet{scr_CannonMove::magnet_power}, sticky{scr_CannonMove::sticky_power};
  magnet.state = sticky.state = power_state::kUsed;
  buildWithSpareTarget({{"p_Landmine", {-4, -3, -2}},
                        {"p_Landmine", {-2, -3, -2}},
                        {"p_Sickle", {0, -2.88f, -2}},
                        {"p_Spear", {2, -3, -2}},
                        {"p_Spike", {4, -3, -2}},
                        {"p_Saw", {0, 2, -2}},
                        {"p_Floor", {0, -3.5f, -2}}});
  wait(8);  // the banner, then a puff of smoke for each weapon it holds

  int mineFields = 0;
  for (const auto& weapon : findAll<TargetWeapon>()) {
    const ObjectRef root = weapon->owner().root();
    SCOPED_TRACE(root->name());
    const auto fields = std::ranges::count_if(
        findAll<scr_PowMegnet>(), [&](const auto& field) { return field->owner().isWithin(*root); });
    const bool isMine = contains(root->name(), "p_Landmine");
    if (isMine) {
      mineFields += static_cast<int>(fields);
    } else {
      EXPECT_EQ(fields, 1);
    }
    if (contains(root->name(), "p_Saw")) continue;  // fixed already
    ASSERT_TRUE(root->body());
    EXPECT_TRUE(root->body()->kinematic);
    EXPECT_FALSE(root->body()->useGravity);
  }
  EXPECT_EQ(mineFields, 1) << "the first landmine only";
}

}  // namespace
}  // namespace game
