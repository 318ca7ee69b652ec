/*
 * Builds a small level around one contraption, sends a zombie, plank or weapon into it, lets game
 * time run and then checks score, tags, sounds and whether the level is lost. The counters, powers
 * and pause are statics of scr_MC_Play and scr_CannonMove, shared by all the tests here. A test
 * that sets a power or the pause by hand therefore puts it back before its next pass. The waits
 * are part of each rule: they decide which phase of a contraption the thrown object meets.
 */
#include "game/contraptions/glass.h"
#include "game/play/level_controller.h"
#include "game/results/fail_hints.h"
#include "game/results/level_failed.h"
#include "game/shell/preference.h"
#include "weapon_test.h"

namespace game {
namespace {

constexpr Vec3 kMiddle{0, -1, -2};

class ContraptionRules : public WeaponTest {
 protected:
  static constexpr Vec3 kBarrel{0, -2.45f, -2};  // on the floor
  // 2.65 above the barrel's origin, so what is dropped here falls in from over the mouth at -1.28.
  static constexpr Vec2 kAboveBarrel{0, 0.2f};
  static constexpr Vec2 kInMouth{0, -1.28f};

  static ObjectRef placed(const std::string& name) { return find(name + "(Clone)"); }
  static int lossPanels() { return static_cast<int>(findAll<s_level_failed>().size()); }

  // The spare target stays untouched, so a kill in the barrel leaves one target and the level
  // still in play.
  void buildBarrel() { buildWithSpareTarget({{"p_Barrel", kBarrel}, {"p_Platform_4", {0, -3.2f, -2}}}); }

  // A plank that comes to rest across the mouth.
  static ObjectRef blockMouth() {
    // Starts 0.2 above the mouth and falls onto it. It is made apart from the level, so the test
    // that goes on to another pass destroys it itself.
    const ObjectRef plank = instantiate("LC_Objects/p_Plank_2");
    plank->setPosition({kInMouth + Vec2(0, 0.2f), -2});
    return plank;
  }

  static ObjectRef throwZombie(Vec2 from, Vec2 velocity, int type = 1) {
    const ObjectRef zombie = makeZombie(type);
    zombie->setXY(from);
    // The limbs are bodies of their own: all get the same velocity so that the figure sets off in
    // one piece. Left kinematic, they would not answer to gravity or to blows.
    for (const auto& body : zombie->getAllInTree<Body>()) {
      body->kinematic = false;
      body->setVelocity(velocity);
    }
    return zombie;
  }
};

TEST_F(ContraptionRules, ASparkTakesZombiesOnlyWhileOnAndPaysForTheFirst) {
  buildWithSpareTarget({{"p_Spark", kMiddle}});
  const auto arc = placed("p_Spark")->child("arc")->collider();
  // Throwing as soon as the arc is on matters: from y 0 at 3 a second the zombie needs at most a
  // third of a second to reach the arc at -1.
  player().waitUntil([&] { return arc->enabled(); });
  const ObjectRef first = throwZombie({0, 0}, {0, -3});
  wait(0.3);
  // The retagged body is still there at this point; only after the longer wait below does the
  // reference turn false.
  EXPECT_EQ(first->tag(), tags::kZombiePiece);
  EXPECT_EQ(scr_MC_Play::newScore, 25);
  wait(1.5);
  EXPECT_FALSE(first);
}

TEST_F(ContraptionRules, ASparkThatIsOffLetsAZombieBy) {
  buildWithSpareTarget({{"p_Spark", kMiddle}});
  const auto arc = placed("p_Spark")->child("arc")->collider();
  player().waitUntil([&] { return !arc->enabled(); });
  // Starting 0.7 above the arc at 8 a second, it is past in under a tenth of a second, long before
  // the wait ends.
  const ObjectRef zombie = throwZombie({0, -0.3f}, {0, -8});
  wait(0.3);
  EXPECT_EQ(zombie->tag(), tags::kZombie);
  EXPECT_EQ(scr_MC_Play::newScore, 0);
}

// However many limbs arrive in one step, a body counts once: the barrel retags it, the glass knows it is
// broken.
TEST_F(ContraptionRules, ALaterZombieInTheBarrelScoresOnce) {
  buildBarrel();
  ASSERT_TRUE(waitForDeath(drop(1, kAboveBarrel)));
  wait(3);
  // Read once the first zombie has been dealt with, so that the differences below belong to the
  // later one alone.
  const int scored = scr_MC_Play::newScore;
  const int killed = scr_CannonMove::TOTALKILLEDZOMBIE;
  const ObjectRef later = drop(3, kAboveBarrel);
  ASSERT_TRUE(player().waitUntil([&] { return !later; }, 3));
  // The award may vary, but two awards of at least 50 would come to 100 or more, so the upper
  // bound proves a single payment.
  EXPECT_THAT(scr_MC_Play::newScore - scored, testing::AllOf(testing::Ge(50), testing::Le(99)));
  EXPECT_EQ(scr_CannonMove::TOTALKILLEDZOMBIE, killed + 1);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
}

// Under the magnet its limbs are fixed in the pose at once; else they settle first. Either way every bone
// ends inside the glass, the bull's too, who was charging as he fell.
TEST_F(ContraptionRules, TheFirstZombieStaysInTheBarrelAsASkeleton) {
  // Two opposite corners are enough, since both rectangles lie along the axes.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return outer.contains(inner.min) && outer.contains(inner.max);
  };
  for (const int type : {1, kBullZombie}) {
    for (const bool magnet : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (magnet ? " under the magnet" : ""));
      buildBarrel();
      // The power is a static that outlives the level, so it is put back at the end of each pass;
      // otherwise the bull's pass without the magnet would run with it.
      const int unused = scr_CannonMove::magnet_power;
      if (magnet) scr_CannonMove::magnet_power = power_state::kUsed;
      const ObjectRef zombie = drop(type, kAboveBarrel);
      const ObjectRef head = zombie->child("Head");
      if (type == kBullZombie) head->animator()->play(0);
      ASSERT_TRUE(waitForDeath(zombie));
      float lowest = head->position().y;
      // Follows the head for 3 seconds instead of looking once at the end, so a head that dips
      // through the bottom and comes back is still caught. The limit is -2.45 - 0.6 = -3.05.
      for (int step = 0; step < 60; ++step) {
        wait(0.05);
        lowest = std::min(lowest, head->position().y);
      }
      EXPECT_GT(lowest, kBarrel.y - 0.6f);
      EXPECT_EQ(head->sprite()->imageName(), type == kBullZombie ? "Bull-Skelaton" : "head-skeleton");
      const Rect glass = placed("p_Barrel")->child("barrel")->sprite()->bounds();
      for (const auto& bone : zombie->getAllInTree<Drawable>()) {
        // Drawables that are not live pass unchecked; only what is on show has to lie within the
        // glass.
        EXPECT_TRUE(!bone->live() || inside(bone->bounds(), glass)) << bone->owner().name();
      }
      scr_CannonMove::magnet_power = unused;
    }
  }
}

// The girl screams as she does on every weapon; the bull's skeleton is a picture of its own.
TEST_F(ContraptionRules, TheAcidBurnsEachTypeOfZombieItsOwnWay) {
  const struct {
    int type;
    const char* scream;
    const char* picture;
  } rows[] = {
      {kGirlZombie, "Zombie Scream/ZombieGirlKill", "chest-skeleton"},  // first: nothing has burnt yet
      {1, "scream-burn", "chest-skeleton"},
      {kBullZombie, "scream-burn", "Bull-Skelaton"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    buildBarrel();
    setLessGore(false);
    ASSERT_TRUE(waitForDeath(drop(row.type, kAboveBarrel)));
    EXPECT_TRUE(wasHeard(row.scream));
    // The two sides must differ: for the girl the common scream must be missing, for the others it
    // must have been heard.
    EXPECT_NE(wasHeard("scream-burn"), row.type == kGirlZombie);
    wait(2.5);
    EXPECT_TRUE(isShown(row.picture));
  }
}

TEST_F(ContraptionRules, GlassBreaksAndCountsOnceHoweverManyLimbsStrikeIt) {
  buildWithSpareTarget({{"p_Glass", kMiddle, {0, 0, 90}}});
  activateGoals({"GP_Glass_10"});
  wait(0.5);
  throwZombie({0, 0}, {0, -9});
  wait(2);
  EXPECT_FALSE(placed("p_Glass"));
  EXPECT_EQ(goalProgress(), "GP_Glass_10=1");
  EXPECT_EQ(scr_MC_Play::newScore, 25);
  EXPECT_EQ(scr_MC_Play::TOTALOBSTACLES, 1);
}

TEST_F(ContraptionRules, AGentleTouchPaysTheGlassButLeavesItWhole) {
  buildWithSpareTarget({{"p_Glass", kMiddle}});
  const ObjectRef zombie = makeZombie(1);
  // Handing the contact straight to the component fixes the impact exactly, at a speed of about
  // 0.71, with no physics step in between.
  placed("p_Glass")->get<scr_Glass>()->onContact(
      {.other = zombie->child("Head"), .relativeVelocity = {0.5f, 0.5f}});
  EXPECT_EQ(scr_MC_Play::newScore, 25);
  EXPECT_FALSE(placed("p_Glass")->get<scr_Glass>()->broken());
}

TEST_F(ContraptionRules, ABlockedMouthLosesTheLevelAndPausesOnlyWhatItPaused) {
  const struct {
    scr_MC_Play::PauseState before;
    int hintsShown;
    bool hint;
  } cases[] = {
      {scr_MC_Play::kRunning, 0, true}, {scr_MC_Play::kRunning, 3, false}, {scr_MC_Play::kPaused, 0, true}};
  for (const auto& c : cases) {
    // The stored count picks the outcome: at 0 the hint appears in place of the loss panel, at 3
    // the panel comes without a hint.
    IntPreference{"BeakerFailInst"}.set(c.hintsShown);
    buildBarrel();
    scr_MC_Play::Pause_active = c.before;
    const ObjectRef plank = blockMouth();
    wait(1);
    // Looked at before the loss is checked. With the hint due the game is already paused; without
    // it the state is as the case set it.
    EXPECT_EQ(scr_MC_Play::Pause_active, c.hintsShown < 3 ? scr_MC_Play::kPaused : c.before);
    wait(1.5);
    EXPECT_TRUE(scr_MC_Play::levelLost());
    EXPECT_EQ(static_cast<bool>(findFirst<scr_BeakerFailInst>()), c.hint);
    EXPECT_EQ(lossPanels(), c.hint ? 0 : 1);
    if (c.hint) {
      // Shown in front of the level, where nothing bears them up: held still.
      const ObjectRef barrel = placed("p_Barrel")->child("barrel");
      const Vec3 barrelAt = barrel->position();
      const Vec3 plankAt = plank->position();
      wait(1);
      ASSERT_TRUE(barrel && plank);
      // Compared exactly, so a single step of falling during the second of waiting would fail the
      // test.
      EXPECT_EQ(barrel->position(), barrelAt);
      EXPECT_EQ(plank->position(), plankAt);
      EXPECT_LT(glm::distance(Vec2(plankAt), kInMouth), 0.5f);
    }
    if (c.before == scr_MC_Play::kPaused) {
      EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kPaused) << "not ours to resume";
    }
    // The pause and the panels would otherwise carry over, and the next case counts panels from
    // none.
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    for (const auto& panel : findAll<s_level_failed>()) destroy(panel->object());
    destroy(plank);  // not the level's, unless the hint has taken it
  }
}

TEST_F(ContraptionRules, ABlockedMouthCostsNothingOnceTheLevelIsWonOrSkipped) {
  for (const bool skipped : {false, true}) {
    buildBarrel();
    // The level is settled before the plank arrives, because the rule depends on the state at the
    // time the mouth is blocked.
    if (skipped) {
      scr_CannonMove::skip_power = power_state::kUsed;
    } else {
      scr_MC_Play::markWon();
    }
    blockMouth();
    wait(3);
    EXPECT_FALSE(scr_MC_Play::levelLost());
    EXPECT_EQ(lossPanels(), 0);
    EXPECT_FALSE(findFirst<scr_BeakerFailInst>());
    scr_CannonMove::skip_power = 0;
  }
}

TEST_F(ContraptionRules, AnArmedWeaponInTheSpentBarrelLosesOnlyALevelInPlay) {
  for (const bool won : {false, true}) {
    buildBarrel();
    // The first zombie uses the barrel up; the spike is brought in only after that.
    ASSERT_TRUE(waitForDeath(drop(1, kAboveBarrel)));
    wait(2.5);
    const ObjectRef spike = instantiate("LC_Objects/p_BoxSpike");
    // At y -1.78 the spike sits half a unit below the mouth, inside the barrel.
    spike->setPosition({kInMouth + Vec2(0, -0.5f), -2});
    spike->setLocalRotation(kPinned);
    wait(0.1);
    if (won) scr_MC_Play::markWon();                      // the spike counted itself in
    placed("p_Barrel")->child("barrel")->body()->wake();  // a resting barrel would not notice a pinned spike
    wait(3);
    EXPECT_EQ(scr_MC_Play::levelLost(), !won);
    EXPECT_EQ(lossPanels(), won ? 0 : 1);
    for (const auto& panel : findAll<s_level_failed>()) destroy(panel->object());
  }
}

TEST_F(ContraptionRules, APortalTransfersOnlyOncePairedWithAnExit) {
  const LevelObject target{"p_Spike", {7, -4.5f, -2}, kPinned};
  // The second gate has 1 as the x of its rotation, which makes it the exit. The target stands far
  // off at x 7, clear of the throws.
  beginBuilding({{"p_BlackHole", {0, 0, -2}}, {"p_BlackHole", {5, 2, -2}, {1, 0, 0}}, target});
  wait(0.2);
  const ObjectRef early = throwZombie({0, 0.8f}, {0, -4});
  wait(0.3);
  EXPECT_LT(early->position().x, 1) << "too soon: the gate is only a picture";
  // Removed before the gates pair, so that the 25 points below can come only from the second
  // zombie.
  destroy(early);
  wait(1.5);
  const ObjectRef zombie = throwZombie({0, 0.8f}, {0, -4});
  wait(0.2);
  EXPECT_NEAR(zombie->child("Chest")->position().x, 5, 0.5);
  wait(0.6);
  EXPECT_EQ(scr_MC_Play::newScore, 25);

  buildWithSpareTarget({{"p_BlackHole", {0, 0, -2}}});
  wait(1.5);
  const ObjectRef lonely = throwZombie({0, 0.8f}, {0, -4});
  wait(0.3);
  EXPECT_LT(std::abs(lonely->position().x), 1) << "no exit, no transfer";
  // The score was 25 a moment ago: building a level starts it again from nothing.
  EXPECT_EQ(scr_MC_Play::newScore, 0);
}

TEST_F(ContraptionRules, ThePumpDropsItsOneBoxUntilTheBoxIsGone) {
  buildWithSpareTarget({{"p_BoxPump", {0, 2, -2}}});
  EXPECT_EQ(scr_MC_Play::TOTALOBSTACLES, 1);
  const ObjectRef box = find("p_PumpBox");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->tag(), tags::kChain);
  // Starts at the pump's own height and is sampled for 3 seconds, as the box is fetched back up
  // and its final place would not show the drop.
  float lowest = 2;
  for (int step = 0; step < 60; ++step) {
    wait(0.05);
    lowest = std::min(lowest, box->position().y);
  }
  EXPECT_LT(lowest, -3) << "dropped hard";
  wait(2);
  EXPECT_TRUE(box) << "fetched back, not lost";

  destroy(box);
  wait(3);
  EXPECT_FALSE(placed("p_BoxPump")->animator()->playing()) << "nothing left to pump";
}

TEST_F(ContraptionRules, AWheelTurnsAnticlockwiseWhenTurnedFar) {
  // The two angles lie on either side of the change of direction: 260 turns with a positive sign,
  // 250 with a negative one.
  for (const auto& [turn, sign] : {std::pair{260.f, 1.f}, {250.f, -1.f}}) {
    buildWithSpareTarget({{"p_Rotating_Wheel", kMiddle, {0, 0, turn}}});
    const float before = placed("p_Rotating_Wheel")->rotation().z;
    wait(0.5);
    float turned = placed("p_Rotating_Wheel")->rotation().z - before;
    // Brings the difference into -180 to 180, so passing the full circle does no harm: from 350 to
    // 50 reads as -300 and becomes 60.
    turned = std::remainder(turned, 360.f);
    EXPECT_NEAR(turned, sign * 60, 3) << turn;
  }
}

}  // namespace
}  // namespace game
