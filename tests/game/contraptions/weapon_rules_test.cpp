/*
 * Checks how weapons score, look, sound and hold their zombies, and what happens when a weapon
 * falls out of the level. Most tests pin one weapon in mid-air, drop a zombie on it, wait until
 * the zombie's tag changes, and then read the static counters of the level. A saw pays for its
 * first kill a second after the death while a spike pays at once, so the moment at which a test
 * reads the score matters. The spare target keeps a kill from winning the level; tests about
 * winning build without it. The lost-target tests take away the ledge under a free weapon and
 * watch for the hint or the fail panel.
 */
#include "game/contraptions/saw.h"
#include "game/contraptions/spike.h"
#include "game/menus/settings_popup.h"
#include "weapon_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Vec3 kMiddle{0, -1, -2};
// Two and a half units above the weapon at kMiddle, so a dropped zombie falls onto it by gravity
// alone.
constexpr Vec2 kAbove{0, 1.5f};
constexpr bool kHeadFirst = true;

class WeaponRules : public WeaponTest {
 protected:
  // Pinned, the weapon needs no platform that could catch the zombie or pay points. The spare adds
  // one target, so the count goes from 2 to 1 on the first kill of a single weapon.
  void buildPinned(const char* weapon, int level = kPlainLevel) {
    buildWithSpareTarget({{weapon, kMiddle, kPinned}}, level);
  }
};

// The base is 750. Landing on the head doubles it, and so does having no zombies left, unless the
// pack is -1. Head first with 0 left and pack 0 gives 750 * 2 * 2 = 3000, while pack -1 gives only
// 1500.
TEST_F(WeaponRules, ScoresByThePartAndTheZombiesLeft) {
  const struct {
    bool headFirst;
    int zombiesLeft, pack, points;
  } cases[] = {
      {false, 5, -1, 750}, {true, 5, 3, 1500}, {true, 0, -1, 1500}, {true, 0, 0, 3000}, {false, 0, 2, 1500}};
  for (const auto& kill : cases) {
    buildPinned("p_BoxSpike");
    activateGoals({"GP_HS_5"});
    scr_CannonMove::TotalZombies = kill.zombiesLeft;
    scr_CannonMove::ZPUSED = kill.pack;
    ASSERT_TRUE(waitForDeath(drop(1, kAbove, kill.headFirst)));
    EXPECT_EQ(scr_MC_Play::newScore, kill.points);
    // The score is there at the death, but the goal is read two ticks later.
    player().tick(2);
    EXPECT_EQ(goalProgress(), kill.headFirst ? "GP_HS_5=1" : "");
  }
}

TEST_F(WeaponRules, ASawScoresASecondLateButALaterZombieAtOnce) {
  buildPinned("p_Saw");
  activateGoals({"GP_Kill_10"});
  const ObjectRef first = drop(1, kAbove, kHeadFirst);
  // Starts 1.5 higher, so it reaches the saw while the first kill's score is still pending.
  const ObjectRef second = drop(1, kAbove + Vec2(0, 1.5f));
  ASSERT_TRUE(waitForDeath(first));
  EXPECT_EQ(scr_MC_Play::newScore, 0);
  ASSERT_TRUE(waitForDeath(second));
  const int later = scr_MC_Play::newScore;
  EXPECT_THAT(later, AllOf(Ge(50), Le(99)));

  // The late 1500 is added to the 50 to 99 points already scored, not written over them. Only the
  // first kill takes a target and moves the goal.
  wait(1);
  EXPECT_EQ(scr_MC_Play::newScore, 1500 + later);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
  EXPECT_EQ(goalProgress(), "GP_Kill_10=1");
}

TEST_F(WeaponRules, ALaterZombieLeavesASpikeAndTheFirstStays) {
  buildPinned("p_BoxSpike");
  const ObjectRef first = drop(1, kAbove);
  ASSERT_TRUE(waitForDeath(first));
  // With no zombies left the points double, so the 50 to 99 of a later kill become 100 to 198. The
  // first kill has already paid its 750 undoubled.
  scr_CannonMove::TotalZombies = 0;
  const ObjectRef second = drop(3, kAbove);
  ASSERT_TRUE(waitForDeath(second));
  EXPECT_THAT(scr_MC_Play::newScore - 750, AllOf(Ge(100), Le(198)));

  // Long enough for the second body to be let go and removed; the first is what the spike keeps.
  wait(3.1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

// What is left of a body that a gear crushed has no zombie behaviour, and a spent spike lets it be.
TEST_F(WeaponRules, ASpentSpikeTakesACrushedBodyWithoutAskingItToGo) {
  buildPinned("p_BoxSpike");
  ASSERT_TRUE(waitForDeath(drop(1, kAbove)));
  const ObjectRef crushed = drop(3, kAbove);
  // Removed while the body is still falling, so the spike meets one without the behaviour. The
  // wait still works, as it looks only at the tag.
  destroy(crushed->get<game::scr_Zombi>());
  ASSERT_TRUE(waitForDeath(crushed));
}

// The zombie is of type 3. The blade moves GP_KT3 alone; the spike moves GP_KT2 as well, since 3
// is at least 2, but not GP_KT4. GP_LC_DifZ must stay at zero for both.
TEST_F(WeaponRules, TypeGoalsWantThatTypeOfABladeAndAtLeastThatOfASpike) {
  for (const auto& [weapon, progress] : {std::pair{"p_Saw", "GP_KT3=1"}, {"p_Spike", "GP_KT2=1 GP_KT3=1"}}) {
    buildPinned(weapon);
    activateGoals({"GP_KT2", "GP_KT3", "GP_KT4", "GP_LC_DifZ"});
    ASSERT_TRUE(waitForDeath(drop(3, kAbove, kHeadFirst)));
    // Outlasts the second by which a saw's score is late.
    wait(1.1);
    EXPECT_EQ(goalProgress(), progress);
    EXPECT_THAT(scr_MC_Play::zombieTypes, testing::ElementsAre(3));
  }
}

TEST_F(WeaponRules, TheGoreLevelPicksTheLookAndTheSounds) {
  const struct {
    const char* weapon;
    bool less;
    int type;
    const char *chest, *clip, *scream;
  } cases[] = {
      {"p_Saw", false, kGirlZombie, "zombie-bodypart-2", "kill-saw", "ZombieGirlKill"},
      {"p_Saw", true, 1, "chest-1", "Zombie Kill/ZombieCut-Gore", "ZombieScreamCut-Gore"},
      {"p_BoxSpike", false, kBullZombie, "chest-2-blood-0", "kill-spike", "ZombieScreamSpike"},
      {"p_BoxSpike", true, kGirlZombie, "chest-4-blood-1", "Zombie Kill/KillwithSpike-Gore",
       "ZombieGirlKill-Gore"},
  };
  for (const auto& kill : cases) {
    buildPinned(kill.weapon);
    // Going to the opposite level first makes the second call a real change on a weapon that
    // already exists. The wanted level must come last.
    setLessGore(!kill.less);
    setLessGore(kill.less);
    const ObjectRef zombie = drop(kill.type, kAbove);
    ASSERT_TRUE(waitForDeath(zombie));
    EXPECT_EQ(zombie->child("Chest")->sprite()->imageName(), kill.chest);
    EXPECT_TRUE(wasHeard(kill.clip)) << kill.clip;
    EXPECT_TRUE(wasHeard(fmt::format("Zombie Scream/{}", kill.scream))) << kill.scream;
  }
}

// Level objects play their own sources without asking, so the switch must silence them, and the music too
// has its own switch.
TEST_F(WeaponRules, WithTheSoundOffNoWeaponIsHeardButTheMusicPlaysOn) {
  buildPinned("p_Saw");
  setLessGore(false);
  s_SettingScreen::setSoundStatus(0);
  ASSERT_TRUE(waitForDeath(drop(1, kAbove)));
  const auto audible = world().audio().audibleClips();
  // The clip counts as played although it cannot be heard: the switch silences the source and does
  // not stop it from playing.
  EXPECT_TRUE(wasHeard("kill-saw"));
  EXPECT_THAT(audible, testing::Not(testing::Contains("kill-saw")));
  EXPECT_THAT(audible, testing::Contains("GameplayBG-GS"));
  s_SettingScreen::setSoundStatus(1);
}

TEST_F(WeaponRules, TheLastTargetCompletesTheLevelOnceItHasScored) {
  for (const char* weapon : {"p_Saw", "p_BoxSpike"}) {
    // Built without the spare, so this weapon is the last target.
    build({{weapon, kMiddle, kPinned}}, 7);
    // No bonus shots, and no result panel yet.
    scr_CannonMove::TotalZombies = 0;
    scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
    ASSERT_TRUE(waitForDeath(drop(1, kAbove)));
    // At the moment of death the level is not yet won, for the spike too. The wait of 1.1 seconds
    // then covers the saw's late score, which must be in when the level completes.
    EXPECT_EQ(scr_MC_Play::level_complete_called, scr_MC_Play::kNotWon);
    ASSERT_TRUE(
        player().waitUntil([] { return scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon; }, 1.1));
    EXPECT_EQ(scr_MC_Play::newScore, 750);
  }
}

TEST_F(WeaponRules, AWeaponThatCannotLookBloodyOrSoundStillWins) {
  for (const char* weapon : {"p_Saw", "p_BoxSpike"}) {
    build({{weapon, kMiddle, kPinned}}, 7);
    // No bonus shots, and no result panel yet.
    scr_CannonMove::TotalZombies = 0;
    scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
    const Ref<TargetWeapon> target = findFirst<TargetWeapon>();
    // Only the impaling weapon also loses its audio source. Each missing component is reported
    // once, hence two problems for the spiked box and one for the saw.
    const bool impales = static_cast<bool>(target->get<scr_Stick>());
    destroy(target->owner().sprite());
    if (impales) destroy(target->owner().audio());
    player().tick();

    ASSERT_TRUE(waitForDeath(drop(1, kAbove))) << weapon;
    ASSERT_TRUE(
        player().waitUntil([] { return scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon; }, 1.1))
        << weapon;
    EXPECT_EQ(scr_MC_Play::newScore, 750) << weapon;
    EXPECT_THAT(takeProblems(), testing::SizeIs(impales ? 2 : 1)) << weapon;
  }
}

TEST_F(WeaponRules, AGhostComesToRestOnItsWeapon) {
  for (const Vec3 rotation : {kPinned, Vec3(0)}) {
    // Runs with the axe pinned and free; the platform's origin lies 0.2 below the axe in both.
    buildWithSpareTarget({{"p_axe", kMiddle, rotation}, {"p_Platform_6", kMiddle - Vec3(0, 0.2f, 0)}});
    const ObjectRef ghost = takeFromPool("ZombieGhost", {-3, 0.8f, -2.3f});
    // The ghost comes in from the left at 20 units a second, so the limits below show that the axe
    // stops it and that it doesn't hang on swinging.
    ghost->body()->setVelocity({20, 0});
    ASSERT_TRUE(waitForDeath(ghost));
    wait(8);
    const Vec2 axe = find("p_axe")->position();
    for (const ObjectRef& part : ghost->children()) {
      EXPECT_LT(glm::distance(Vec2(part->position()), axe), 2.2f) << part->name();
      EXPECT_LT(glm::length(part->body()->velocity()), 0.3f) << part->name();
    }
  }
}

// The spiked box's box only shoves what hits it. A free one hears of the hit, as the box is part of its body.
TEST_F(WeaponRules, OnlyTheWeaponsOwnColliderImpales) {
  replaceResource("templates/LC_Objects/stand", R"(<Object><Box size="3 0.4" offset="0 -0.2"/></Object>)");
  buildWithSpareTarget({{"p_BoxSpike", kMiddle}, {"stand", kMiddle}});
  const ObjectRef zombie = makeZombie(1);
  // At y = -1 + 0.38 = -0.62 the lying body meets the side of the box, not the spikes on top.
  zombie->setXY({-1.6f, kMiddle.y + 0.38f});
  zombie->setAngle(90);  // lying, at the height of the box
  for (const auto& body : zombie->getAllInTree<Body>()) {
    // Each limb has its own body, so all of them are freed and pushed; at 8 units a second they
    // cover the 1.6 to the middle in 0.2 seconds.
    body->kinematic = false;
    body->setVelocity({8, 0});
  }
  wait(1);
  // An unchanged tag means that no weapon has claimed the zombie.
  EXPECT_EQ(zombie->tag(), tags::kZombie);
  EXPECT_TRUE(findFirst<scr_Stick>()->armed());
  EXPECT_EQ(scr_MC_Play::newScore, 0);
}

TEST_F(WeaponRules, EachBladeOfTheScissorsTakesAZombie) {
  buildPinned("p_scissor");
  // The right blade goes first and shows its own picture; once both are spent a third picture
  // stands for the pair. The targets go from 3 to 1.
  ASSERT_TRUE(waitForDeath(drop(1, {0.9f, 2.5f}, kHeadFirst)));
  EXPECT_TRUE(isShown("11-scissor-right-blood"));
  ASSERT_TRUE(waitForDeath(drop(1, {-0.9f, 2.5f}, kHeadFirst)));
  EXPECT_TRUE(isShown("11-scissor-blood"));
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
}

TEST_F(WeaponRules, ASawBreaksACrateForNoPoints) {
  beginBuilding({{"p_Saw", kMiddle}, {"p_Crate", {0, 3, -2}}});
  activateGoals({"GP_WB_20"});
  wait(4.5);
  EXPECT_FALSE(find("p_Crate(Clone)"));
  EXPECT_TRUE(wasHeard("box-break"));
  EXPECT_EQ(goalProgress(), "GP_WB_20=1");
  EXPECT_EQ(scr_MC_Play::newScore, 0);
  // A crate must not use up the saw: it stays armed for a zombie.
  EXPECT_TRUE(findFirst<scr_Saw>()->armed());
}

TEST_F(WeaponRules, ASawRunsUnlessTurnedFar) {
  // The limit lies between 119 and 120 degrees. A turn of -10 stops the saw too, so a small
  // negative angle does not count as close to zero.
  for (const auto& [degrees, runs] : {std::pair{119, true}, {120, false}, {-10, false}}) {
    build({{"p_Saw", kMiddle, {0, 0, degrees}}});
    EXPECT_EQ(find("p_Saw")->parent()->animator()->playing(), runs) << degrees;
  }
}

TEST_F(WeaponRules, FreeWeaponsStandStillAndPinnedOnesNeedNoGround) {
  for (const char* name : {"p_Spike", "p_BoxSpike", "p_axe", "p_scissor"}) {
    // One free weapon on a platform and two pinned ones with nothing beneath them, one of these
    // turned on its side and one facing the other way.
    beginBuilding({{name, {0, -3, -2}},
                   {"p_Platform_2", {0, -3.2f, -2}},
                   {name, {4, 0, -2}, {1, 0, 90}},
                   {name, {-3, 1, -2}, {1, 180, 0}}});
    std::vector<std::pair<Ref<scr_Stick>, Vec3>> placed;
    for (const auto& weapon : findAll<scr_Stick>()) placed.emplace_back(weapon, weapon->position());
    // At least three, because scissors bring more than one.
    ASSERT_GE(placed.size(), 3u);
    wait(10);
    for (const auto& [weapon, place] : placed)
      EXPECT_LT(glm::distance(weapon->position(), place), 0.03f) << name;
  }
}

TEST_F(WeaponRules, AMaceKeepsItsChainUnderAHardShot) {
  buildWithSpareTarget({{"p_MaceBall", {-3, 0.8f, -2}}});
  const ObjectRef ball = findWithTag("p_maceBall");
  ASSERT_TRUE(waitForDeath(fireAt({7.5f, 1.5f})));
  float longest = 0;
  // Sampled on each tick, since a chain that stretches for a moment and springs back would pass a
  // single check at the end.
  for (int tick = 0; tick < 300; ++tick) {
    player().tick();
    longest = std::max(longest, glm::distance(ball->position(), ball->parent()->position()));
  }
  EXPECT_LT(longest, 2.45f);
}

TEST_F(WeaponRules, AMoverCarriesItsZombieRigidly) {
  const struct {
    const char* weapon;
    Vec2 above;
  } rows[] = {{R"(
      <Object tag="MovingObj" extends="LC_Objects/p_BoxSpike">
        <Object name="Main_Box_Spike" tag="MovingObj"/>
      </Object>)",
               kAbove},
              {R"(<Object tag="MovingObj" extends="LC_Objects/p_Spear"><Body kinematic="true"/></Object>)",
               kAbove + Vec2(0, 0.8f)}};
  // Both rows put the weapon under a mover's tag, the spear with a kinematic body of its own. Its
  // zombie starts 0.8 higher, at y = 2.3.
  for (const auto& row : rows) {
    replaceResource("templates/LC_Objects/mover", row.weapon);
    buildPinned("mover");
    const ObjectRef zombie = drop(1, row.above);
    ASSERT_TRUE(waitForDeath(zombie)) << row.weapon;
    const Vec3 head = zombie->child("Head")->position();
    moveBy(find("mover(Clone)"), {3, 0, 0}, linear(1));
    wait(2);
    // The move is over after one second, so the head must have shifted by the full 3 units, with
    // no lag or swing beyond 0.01.
    EXPECT_LT(glm::distance(zombie->child("Head")->position(), head + Vec3(3, 0, 0)), 0.01f) << row.weapon;
  }
}

TEST_F(WeaponRules, TheMagnetMarksAWeaponUntilItKills) {
  replaceResource("templates/pool/MagnetParticle",
                  R"(<Object><Particles/><Circle trigger="true"/></Object>)");
  buildPinned("p_Spike");
  const auto spike = findFirst<TargetWeapon>();
  spike->setMegnetCollider();
  const ObjectRef field = spike->child("MagnetParticle(Clone)0");
  field->setName("p_mgtCollider");
  // The field sits 0.9 above the weapon, here at y = -0.1.
  EXPECT_NEAR(field->position().y, kMiddle.y + 0.9f, 0.001f);

  ASSERT_TRUE(waitForDeath(drop(1, kAbove, kHeadFirst)));
  player().tick(2);
  // Asked again after the kill, the spent weapon must not take a new field, and the old one must
  // be gone as well.
  spike->setMegnetCollider();
  EXPECT_FALSE(spike->owner().getInTree<Particles>());
}

TEST_F(WeaponRules, TheLessonsFollowTheKills) {
  buildPinned("p_BoxSpike", 8);
  const ObjectRef guide = createObject("GuideAim");
  ASSERT_TRUE(waitForDeath(drop(1, kAbove)));
  player().tick(2);
  // The first kill on this level removes the aiming guide.
  EXPECT_FALSE(guide);

  buildPinned("p_Spike", 1);
  player().waitFor("txt_Target1");
  wait(0.5);  // the dimming brings the hand
  const ObjectRef hand = find("p_zombie_inst_hand(Clone)");
  ASSERT_TRUE(hand);
  ASSERT_TRUE(waitForDeath(drop(1, kAbove, kHeadFirst)));
  wait(2.1);
  run(R"(expect text "Target\nComplete")");
  EXPECT_EQ(hand->position(), Vec3(4.3f, -1.7f, -3));
}

// The panel and the hint are stood in for: this is about when they are made.
class LostTarget : public WeaponTest {
 protected:
  static constexpr IntPreference kHintsShown{"LevalFailInst"};

  // The ledge lies 0.2 below the weapon, which is left free so that it falls once the ledge is
  // gone.
  void buildOnLedge(const char* weapon) {
    replaceResource("templates/prefab/level_failed", "<Object><GamePlayObject/></Object>");
    replaceResource("templates/LC_Objects/Others/p_LevalFailInst", "<Object><GamePlayObject/></Object>");
    buildWithSpareTarget({{weapon, {0, -2, -2}}, {"p_Platform_1", {-0.3f, -2.2f, -2}}});
  }

  // Returns when the rule has looked at it.
  void dropOffTheScreen() {
    destroy(find("p_Platform_1(Clone)"));
    // A body at rest may be asleep and would stay hanging in the air without this.
    for (const auto& body : findAll<Body>()) body->wake();
    wait(2.3);
  }

  static bool panelIsUp() { return static_cast<bool>(find("level_failed(Clone)")); }
  static ObjectRef hint() { return find("p_LevalFailInst(Clone)"); }
};

TEST_F(LostTarget, ABoxShotOffItsLedgeFailsTheLevel) {
  buildOnLedge("p_BoxSpike");
  shoot({0, -1.9f});
  run("wait for lost");
  ASSERT_TRUE(hint());
  wait(1);
  EXPECT_EQ(hint()->child("Main_Box_Spike")->position(), Vec3(-2.2f, 0, -6));
}

// The count of hints is a stored preference, so it carries over the rebuilt levels: three losses
// show the hint and the fourth opens the panel.
TEST_F(LostTarget, IsExplainedThreeTimesAndThenOpensThePanel) {
  // Each blade of the scissors leaves on its own, and the second must not remove what the first is showing.
  for (const char* weapon : {"p_Spike", "p_axe", "p_scissor"}) {
    buildOnLedge(weapon);
    dropOffTheScreen();
    wait(3);
    EXPECT_TRUE(scr_MC_Play::levelLost());
    ASSERT_TRUE(hint()) << weapon;
    // The hint holds the lost weapon itself, brought back into view.
    EXPECT_TRUE(world().camera.view().contains(hint()->getInTree<scr_Stick>()->position())) << weapon;
    EXPECT_FALSE(panelIsUp());
  }
  buildOnLedge("p_scissor");
  dropOffTheScreen();
  // The panel comes up only in the two seconds after the loss has been noticed.
  EXPECT_FALSE(panelIsUp());
  wait(2);
  EXPECT_TRUE(panelIsUp());
  EXPECT_FALSE(hint() || findFirst<scr_Stick>());
  EXPECT_EQ(kHintsShown.get(), 3);
}

TEST_F(LostTarget, HasNoHintDuringAPause) {
  buildOnLedge("p_Spike");
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  dropOffTheScreen();
  wait(2);
  EXPECT_TRUE(panelIsUp());
  // A loss during a pause goes straight to the panel and uses up none of the three hints.
  EXPECT_EQ(kHintsShown.get(), 0);
}

TEST_F(LostTarget, ScissorsWithOneBladeSpentStillFail) {
  // Spends the left blade, then the right; the other one is still a target, and its fall loses the
  // level.
  for (const float side : {-0.8f, 0.8f}) {
    buildOnLedge("p_scissor");
    ASSERT_TRUE(waitForDeath(drop(1, {side, 1.2f}, kHeadFirst)));
    dropOffTheScreen();
    EXPECT_TRUE(scr_MC_Play::levelLost());
  }
}

TEST_F(LostTarget, CostsNothingOnceSpentOrDuringTheSkip) {
  buildOnLedge("p_BoxSpike");
  activateGoals({"GP_DrpZombieWeapons_5"});
  const ObjectRef zombie = drop(1, {0, 0.2f});
  ASSERT_TRUE(waitForDeath(zombie));
  dropOffTheScreen();
  // The kill took the count from 2 to 1, and the fall takes nothing more. It does move the goal
  // for dropped weapons, and the zombie goes with its weapon.
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 1);
  EXPECT_EQ(goalProgress(), "GP_DrpZombieWeapons_5=1");
  EXPECT_FALSE(zombie || findFirst<scr_Stick>());

  buildOnLedge("p_Spike");
  // With the skip in use an unspent weapon is removed too, but both targets still count.
  scr_CannonMove::skip_power = power_state::kUsed;
  dropOffTheScreen();
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 2);
  EXPECT_FALSE(findFirst<scr_Stick>());
}

// The end of the level runs on it.
TEST_F(LostTarget, StaysWhenTheLevelIsWon) {
  buildOnLedge("p_BoxSpike");
  ASSERT_TRUE(waitForDeath(drop(1, {0, 0.2f})));
  player().tick(2);
  // Must come before the fall. A spent weapon is otherwise removed when it drops out of the level,
  // as in the test above.
  scr_MC_Play::markWon();
  dropOffTheScreen();
  EXPECT_TRUE(findFirst<scr_Stick>());
}

}  // namespace
}  // namespace game
