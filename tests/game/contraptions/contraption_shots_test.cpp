// What the contraptions that are not targets do to a shot zombie. A new one adds a row.

#include "weapon_test.h"

namespace game {
namespace {

// Chooses which end the test looks for in its closing switch; a new value needs a case there.
enum class Fate { Thrown, Moved, Swallowed, Electrocuted, ThroughGlass };

// One row is one test. The label becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The goals are the whole expected progress text, not just a part
// of it.
struct ContraptionCase {
  const char* label;
  std::vector<LevelObject> objects;
  Vec2 aim;
  Fate fate;
  int points;
  int obstacles;
  const char* goals;
};

// Given as a gate's rotation, where it marks the exit of the pair rather than a visible turn.
constexpr Vec3 kEntryExit{1, 0, 0};

const ContraptionCase kContraptions[] = {
    {"Spring", {{"p_Spring", {3.3f, -2.4f, -2}}}, {-1.3f, 2}, Fate::Thrown, 25, 1, "GP_Spring_80=1"},
    {"Fan", {{"p_Fan", {-1, -0.2f, -2}}}, {-1, 2}, Fate::Thrown, 25, 1, "GP_Fan_75=1"},
    {"Portal",
     {{"p_BlackHole", {-1, 2, -2}}, {"p_BlackHole", {4, -2, -2}, kEntryExit}},
     {-1, 2},
     Fate::Moved,
     25,
     0,
     "GP_BH_60=1"},
    {"GravityField", {{"p_GravityField", {-1, 2, -2}}}, {-1, 2}, Fate::Swallowed, 25, 1, "GP_RH_40=1"},
    {"Spark",
     {{"p_Spark", {-1, 1.9f, -2}}},
     {-1, 2},
     Fate::Electrocuted,
     25,
     0,
     "GP_ES_75=1 GP_ZParts_500=6"},
    {"Glass", {{"p_Glass", {-1, 2, -2}}}, {-1, 2}, Fate::ThroughGlass, 25, 1, "GP_Glass_10=1"},
};

class Contraption : public WeaponTest, public testing::WithParamInterface<ContraptionCase> {
 protected:
  // The spark shows for a second and hides for one. Fire as it comes on, and the zombie arrives in time.
  void waitForTheSpark() {
    const auto spark = find("p_Spark(Clone)/arc")->collider();
    // Waiting for off first makes the next on a fresh one; waiting for on alone could return just
    // as the spark is about to go out.
    player().waitUntil([&] { return !spark->enabled(); });
    player().waitUntil([&] { return spark->enabled(); });
  }

  // How far any limb gets from the chest that it hangs on.
  static float widestGap(ObjectRef zombie) {
    float widest = 0;
    // A zombie that is gone or has lost its chest gives 0, which leaves the caller's maximum as it
    // was.
    if (!zombie || !zombie->findChild("Chest")) return widest;
    const Vec2 chest = zombie->child("Chest")->position();
    for (const ObjectRef& part : zombie->children())
      widest = std::max(widest, glm::distance(Vec2(part->position()), chest));
    return widest;
  }
};

TEST_P(Contraption, ActsOnTheWholeZombieAndPaysOnce) {
  const ContraptionCase& row = GetParam();
  replaceResource("templates/LC_Objects/stand", R"(<Object><Box size="6 0.4" offset="0 -0.2"/></Object>)");
  // Copied because the row is constant and shared; the stand is added to the copy.
  std::vector<LevelObject> objects = row.objects;
  objects.push_back({"stand", {0, -3, -2}});
  buildWithSpareTarget(objects);
  activateGoals(
      {"GP_Spring_80", "GP_Fan_75", "GP_BH_60", "GP_RH_40", "GP_ES_75", "GP_ZParts_500", "GP_Glass_10"});
  // Compared again at the end: none of these contraptions may use up a target.
  const int targets = scr_MC_Play::targetsLeft();
  wait(1);  // the portal pairs its gates

  if (row.fate == Fate::Electrocuted) waitForTheSpark();
  const ObjectRef zombie = fireAt(row.aim);
  float highest = zombie->position().y;
  float widest = 0;
  Vec2 farthest = zombie->position();
  // Samples for up to 3 seconds. The zombie can vanish during any wait, so it is tested again
  // before its chest is read.
  for (int step = 0; step < 150 && zombie; ++step) {
    wait(0.02);
    if (!zombie) break;
    highest = std::max(highest, zombie->child("Chest")->position().y);
    // Counted only while the tag is that of a whole zombie, since a retagged one may come apart.
    if (zombie->tag() == tags::kZombie) widest = std::max(widest, widestGap(zombie));
    farthest = zombie->child("Chest")->position();
  }
  wait(3);

  EXPECT_EQ(scr_MC_Play::newScore, row.points);
  EXPECT_EQ(scr_MC_Play::TOTALOBSTACLES, row.obstacles);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), targets);
  // Every goal is active in every row, so this also shows that no other contraption's goal moved.
  EXPECT_EQ(goalProgress(), row.goals);
  switch (row.fate) {
    case Fate::Thrown: EXPECT_GT(highest, 4) << "thrown up " << highest; break;
    case Fate::Moved: EXPECT_GT(farthest.x, 4) << "out of the exit"; break;
    case Fate::Swallowed:
    case Fate::Electrocuted: EXPECT_FALSE(zombie); break;
    case Fate::ThroughGlass:
      EXPECT_FALSE(find("p_Glass(Clone)"));
      EXPECT_GT(farthest.x, 0) << "on through the gap";
      break;
  }
  // The spark is left out because its row expects six separate parts.
  if (row.fate != Fate::Electrocuted) {
    EXPECT_LT(widest, 0.75f) << "the figure held together";
  }
}

INSTANTIATE_TEST_SUITE_P(All, Contraption, testing::ValuesIn(kContraptions),
                         [](const auto& row) { return row.param.label; });

}  // namespace
}  // namespace game
