// What every target weapon owes the level. A new weapon adds a row.

#include "game/contraptions/armed_marker.h"
#include "weapon_test.h"

namespace game {
namespace {

using testing::AnyOf;

// How the body ends up twelve seconds after the kill. Hanging and Skeleton keep the zombie object;
// InPieces and Removed end with it gone, so the loose pieces are checked right after the death.
enum class Fate { InPieces, Hanging, Skeleton, Removed };

struct WeaponCase {
  // Ends the test's name, so it must be unique in the table and hold only letters and digits.
  const char* label;
  LevelObject weapon;
  Vec2 aim;
  Fate fate;
  // The exact picture name that some sprite must show after the kill. An empty string skips the
  // check; null would be dereferenced.
  const char* spentLook;
  // Compared as one string, so the entries must keep the order in which the test activates its
  // goals.
  const char* goals;  // after the one for any kill
  // Leaves out the spare target: scissors have 2, so their level starts with 3 and one kill leaves
  // 2.
  int targets = 1;
  LevelObject partner{};  // a second object that the weapon needs
};

constexpr Vec3 kStand{0, -3, -2};  // the top of the platform
constexpr Vec3 kAloft{0, -1, -2};
constexpr Vec3 kCeiling{0, 1, -2};
constexpr Vec3 kInBarrel{2.8f, -2.45f, -2};  // its floor on the platform
// Repeats the fixture's constant, which is protected and so out of reach for a table at namespace
// scope.
constexpr Vec3 kPinned{1, 0, 0};
constexpr Vec3 kPinnedFacingCannon{1, 0, 90};

const WeaponCase kWeapons[] = {
    {"Saw",
     {"p_Saw", kAloft},
     {0, -1},
     Fate::InPieces,
     "5-6-saw-blood",
     "GP_Litre_1000=10 GP_ZParts_500=6 GP_Saw_20=1"},
    {"SawOnPost",
     {"p_SawPost", kStand},
     {0, -1.5f},
     Fate::InPieces,
     "5-6-saw-blood",
     "GP_Litre_1000=10 GP_ZParts_500=6 GP_Saw_20=1"},
    {"Guillotine",
     {"p_Guillotine", kStand},
     {0, -0.9f},
     Fate::InPieces,
     "12-guillotine-spikes-blood",
     "GP_Litre_1000=10 GP_ZParts_500=6 GP_Guil_35=1"},
    {"Windmill",
     {"p_WindMill", kStand},
     {0, -1},
     Fate::InPieces,
     "17-windmill-blood",
     "GP_Litre_1000=10 GP_ZParts_500=6"},
    {"Spike", {"p_Spike", kStand}, {0, -1.8f}, Fate::Hanging, "1-spike-blood", "GP_Litre_1000=10"},
    {"PinnedSpike",
     {"p_Spike", kAloft, kPinnedFacingCannon},
     {-1, -1},
     Fate::Hanging,
     "1-spike-blood",
     "GP_Litre_1000=10"},
    {"SpikedBox",
     {"p_BoxSpike", kStand},
     {0, -1.6f},
     Fate::Hanging,
     "4-box-spike-2-blood",
     "GP_Litre_1000=10"},
    {"Axe", {"p_axe", kStand}, {-0.7f, -1.4f}, Fate::Hanging, "14-axe-blood", "GP_Litre_1000=10 GP_AXE_30=1"},
    {"PinnedAxe",
     {"p_axe", kAloft, kPinned},
     {-0.7f, 0.5f},
     Fate::Hanging,
     "14-axe-blood",
     "GP_Litre_1000=10 GP_AXE_30=1"},
    {"MaceBall", {"p_MaceBall", kCeiling}, {0, -1.3f}, Fate::Hanging, "mace-blood", "GP_Litre_1000=10"},
    {"Scissors",
     {"p_scissor", kStand},
     {-0.7f, -1.1f},
     Fate::Hanging,
     "11-scissor-left-blood",
     "GP_Litre_1000=10 GP_SCI_50=1",
     2},
    {"AcidBarrel", {"p_Barrel", kInBarrel}, {-1.3f, 2}, Fate::Skeleton, "chest-skeleton", "GP_Beaker_10=1"},
    {"GearPair",
     {"p_GearWheel", {0, -2, -2}},
     {-0.3f, -0.9f},
     Fate::Removed,
     "14-wheel-blood",
     "GP_Litre_1000=10 GP_GW_35=1",
     1,
     {"p_GearWheel", {0, -0.2f, -2}, {0, 0, 300}}},
    {"Landmine",
     {"p_Landmine", kStand},
     {0, -2.7f},
     Fate::Removed,
     "9-land-mine-disable",
     "GP_ZParts_500=6 GP_LM_30=1"},
    {"Pumpkin", {"p_Pumpkin", kStand}, {0, -2.2f}, Fate::InPieces, "", "GP_Litre_1000=10 GP_ZParts_500=6"},
    {"ArrowTrap",
     {"p_ArrowTrap", {0, -2.2f, -2}, {0, 0, 90}},
     {0, -1},
     Fate::Hanging,
     "",
     "GP_Litre_1000=10"},
    {"Sickle",
     {"p_Sickle", {0, -2.88f, -2}},
     {0.2f, -2},
     Fate::Hanging,
     "2-sickle-blood",
     "GP_Litre_1000=10"},
    {"Spear",
     {"p_Spear", kStand},
     {0, -1.4f},
     Fate::Hanging,
     "13-spear-blood",
     "GP_Litre_1000=10 GP_Spear_30=1"},
    {"SickleOnChain",
     {"p_Chain_3", kCeiling},
     {-0.3f, -1.6f},
     Fate::Hanging,
     "2-sickle-blood",
     "GP_Litre_1000=10"},
};

class Weapon : public WeaponTest, public testing::WithParamInterface<WeaponCase> {
 protected:
  // It is a platform that pays nothing, so that every point is the weapon's.
  void buildOnStand() {
    // The box is 0.4 high with its centre 0.2 below the origin, so its top lies at the object's
    // own y of -3, where the weapons stand.
    replaceResource("templates/LC_Objects/stand", R"(<Object><Box size="6 0.4" offset="0 -0.2"/></Object>)");
    Objects objects{GetParam().weapon, {"stand", kStand}};
    if (!GetParam().partner.name.empty()) objects.push_back(GetParam().partner);
    buildWithSpareTarget(objects);
  }

  static void expectPiecesFallAway(ObjectRef zombie) {
    for (const ObjectRef& part : zombie->children()) {
      EXPECT_FALSE(part->get<Joint>() || part->collider()) << part->name();
      EXPECT_THAT(part->sprite()->imageName(), testing::StartsWith("zombie-bodypart-"));
    }
  }

  // The trap's arrow holds its zombie, and every other weapon its own.
  static Vec2 holderPosition() {
    // Looked for first, since the arrow flies away from the trap and takes the zombie with it.
    const ObjectRef arrow = find("p_ArrowCheck(Clone)");
    return arrow ? arrow->position() : findFirst<TargetWeapon>()->position();
  }

  // Distances ignore z. The limit of 0.5 from the chest catches a body that is stretched or torn
  // apart even when it is near the weapon, and the speed limit catches one that still shakes.
  static void expectHangsCalmly(ObjectRef zombie) {
    const Vec2 weapon = holderPosition();
    for (const ObjectRef& part : zombie->children()) {
      EXPECT_LT(glm::distance(Vec2(part->position()), weapon), 2.6f) << part->name();
      EXPECT_LT(glm::distance(Vec2(part->position()), Vec2(zombie->child("Chest")->position())), 0.5f)
          << part->name();
      EXPECT_LT(glm::length(part->body()->velocity()), 0.3f) << part->name();
      EXPECT_THAT(part->sprite()->imageName(), AnyOf(testing::EndsWith("-blood-0"), "head-out-2"));
    }
  }

  // With the barrel at (2.8, -2.45), each part must lie between 2.05 and 3.55 in x and between
  // -3.35 and -1.55 in y.
  static void expectLiesInTheAcid(ObjectRef zombie) {
    const Vec2 barrel = findFirst<TargetWeapon>()->owner().root()->position();
    for (const ObjectRef& part : zombie->children()) {
      EXPECT_LT(std::abs(part->position().x - barrel.x), 0.75f) << part->name();
      EXPECT_LT(std::abs(part->position().y - barrel.y), 0.9f) << part->name();
      EXPECT_FALSE(part->body()) << part->name();
      EXPECT_THAT(part->sprite()->imageName(), testing::EndsWith("skeleton"));
    }
  }
};

TEST_P(Weapon, KillsOnceAndCountsIt) {
  const WeaponCase& weapon = GetParam();
  buildWithSpareTarget();  // the launch sets the gore level, which an arrow reads when it is readied
  setLessGore(false);
  buildOnStand();
  // The order here sets the order of the progress text. No row lists GP_Kill_50, so the comparison
  // also demands that a single kill leaves it at zero.
  activateGoals({"GP_Kill_10", "GP_Kill_50", "GP_Litre_1000", "GP_ZParts_500", "GP_Saw_20", "GP_Guil_35",
                 "GP_AXE_30", "GP_SCI_50", "GP_Beaker_10", "GP_GW_35", "GP_LM_30", "GP_Spear_30"});
  ASSERT_EQ(scr_MC_Play::targetsLeft(), weapon.targets + 1);
  ASSERT_TRUE(findFirst<scr_KillingWeapons>());
  const int killedBefore = scr_CannonMove::TOTALKILLEDZOMBIE;

  const ObjectRef zombie = fireAt(weapon.aim);
  ASSERT_TRUE(waitForDeath(zombie));
  EXPECT_EQ(scr_MC_Play::targetsLeft(), weapon.targets);
  if (*weapon.spentLook) {
    EXPECT_TRUE(isShown(weapon.spentLook));
  }
  if (weapon.fate == Fate::InPieces) expectPiecesFallAway(zombie);

  // Gives a second claim on the same zombie or a late score time to show, and the body time to
  // settle. The counts below must still be those of one kill.
  wait(12);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), weapon.targets);
  // A hit on the body pays 750 and one on the head 1500; either may meet the weapon first.
  EXPECT_THAT(scr_MC_Play::newScore, AnyOf(750, 1500));
  EXPECT_EQ(scr_CannonMove::TOTALKILLEDZOMBIE, killedBefore + 1);
  EXPECT_EQ(goalProgress(), fmt::format("GP_Kill_10=1 {}", weapon.goals));
  EXPECT_FALSE(findFirst<scr_KillingWeapons>());
  // The reference turns false once its object is destroyed.
  ASSERT_EQ(static_cast<bool>(zombie), weapon.fate == Fate::Hanging || weapon.fate == Fate::Skeleton);
  if (weapon.fate == Fate::Hanging) expectHangsCalmly(zombie);
  if (weapon.fate == Fate::Skeleton) expectLiesInTheAcid(zombie);
}

INSTANTIATE_TEST_SUITE_P(All, Weapon, testing::ValuesIn(kWeapons),
                         [](const auto& row) { return row.param.label; });

}  // namespace
}  // namespace game
