// Every goal of the shipped seed, completed by the event that the game counts for it, and paid once.

#include <set>

#include "game/contraptions/weapon_test.h"
#include "game/energy_goals/goal_banner.h"
#include "game/energy_goals/prize_wheel.h"
#include "game/play/cannon_powers.h"
#include "game/play/level_file.h"
#include "game/shell/database.h"
#include "game/shell/wallet.h"

namespace game {
namespace {

constexpr Vec3 kStand{0, -3, -2};  // the top of a platform that pays nothing
constexpr Vec3 kAloft{0, -1, -2};
constexpr Vec3 kMiddle{0, -1, -2};
constexpr Vec2 kAbove{0, 1.5f};
constexpr Vec3 kInBarrel{2.8f, -2.45f, -2};
// Goes in the third field of an object; an x of 1 there holds the object in place.
constexpr Vec3 kPinned{1, 0, 0};
constexpr bool kHeadFirst = true;
constexpr double kSettle = 8;  // long enough for the slowest kill, in the acid
constexpr int kLevel = 3;      // it has no bonus phase
constexpr int kAllZombies = scr_MC_Play::kZombiesPerLevel;

// Declared ahead because Event takes a GoalSeed, while GoalSeed itself needs SeedCase as its
// parameter type.
class GoalSeed;
using Event = void (*)(GoalSeed&);

// One row of the table. The key is the goal's shortName in goalInfo, and it also selects the open
// goal in SetUp() and names the generated test.
struct SeedCase {
  const char* key;
  Event event;  // launches, makes the goal one event short of done with nearlyDone(), and sends that event
};

// The helpers are public, and the inherited ones are made public again, because the events are
// plain functions outside the class and could not reach protected members.
class GoalSeed : public WeaponTest, public testing::WithParamInterface<SeedCase> {
 protected:
  void SetUp() override {
    // Only this goal is open, so it is the first active one, which every rule counts.
    sql(fmt::format("UPDATE goalInfo SET status = 1 WHERE shortName <> '{}'", GetParam().key));
  }

 public:
  // One event of `step` short of its limit.
  void nearlyDone(int step) {
    // Must run after the launch or build that fills the active list, and before the event. With a
    // limit of 25 and a step of 1 the counter starts at 24. The two assertions keep a wrong or
    // empty list from being written to, but they leave only this helper, not the event that called
    // it.
    auto& active = s_mainCamera::mlist_notCompletedGoals;
    ASSERT_FALSE(active.empty());
    ASSERT_EQ(active[0].shortName, GetParam().key);
    active[0].currentValue = active[0].limit - step;
  }

  void launchHere() { launchToMap(); }
  using GameTest::launch;
  using GameTest::player;
  using GameTest::run;
  using GameTest::sql;
  using GameTest::wait;
  using LevelTest::build;
  using LevelTest::buildWithSpareTarget;
  using LevelTest::replaceResource;
  using WeaponTest::drop;
  using WeaponTest::fireAt;
  using WeaponTest::waitForDeath;

  // A shot into a weapon that stands on a platform, with a target to spare.
  void shootInto(Objects objects, Vec2 aim, int step = 1) {
    // The step is how much this one shot is expected to add, so a goal that counts litres or parts
    // can pass 10 or 6.
    buildOnStand(std::move(objects), step);
    ASSERT_TRUE(waitForDeath(fireAt(aim)));
    wait(kSettle);
  }
  // The same for a contraption that only moves the zombie on.
  void shootThrough(Objects objects, Vec2 aim) {
    buildOnStand(std::move(objects), 1);
    wait(1);  // a portal pairs its gates
    // The zombie is not awaited here, since moving it on need not kill it; the fixed wait gives
    // the contraption time to count.
    fireAt(aim);
    wait(kSettle);
  }
  void buildOnStand(Objects objects, int step) {
    // Replaced before the level is built, so that the build picks up this shape. The box is 0.4
    // high and its centre is 0.2 below the origin, so its top lies exactly at the object's own y,
    // which is why kStand can place both the platform and a weapon standing on it.
    replaceResource("templates/LC_Objects/stand", R"(<Object><Box size="6 0.4" offset="0 -0.2"/></Object>)");
    objects.push_back({"stand", kStand});
    buildWithSpareTarget(std::move(objects));
    nearlyDone(step);
  }

  // A zombie of that type lands on a pinned spike.
  void dropOnSpike(int type, bool headFirst = false, int step = 1) {
    // The spike is held in place, so the zombie's type and the way it lands are what differ
    // between the goals that use this.
    buildWithSpareTarget({{"p_BoxSpike", kMiddle, {1, 0, 0}}});
    nearlyDone(step);
    ASSERT_TRUE(waitForDeath(drop(type, kAbove, headFirst)));
    wait(1.2);
  }

  // The level is won by a zombie dropped on its one target, with so many zombies left, and its panel opens.
  void win(int level = kPlainLevel, int zombiesLeft = kAllZombies, int step = 1) {
    // Built without a spare target, unlike the shots above, because here the level has to end.
    build({{"p_BoxSpike", kMiddle, {1, 0, 0}}}, level);
    nearlyDone(step);
    // Set after the build and before the kill, so that the win is judged with this number of
    // zombies left.
    scr_CannonMove::TotalZombies = zombiesLeft;
    ASSERT_TRUE(waitForDeath(drop(1, kAbove, kHeadFirst)));
    run("wait for won");
    // Levels 55 and 99 get the long wait; kLevel gets the short one.
    wait(level >= 6 ? 12 : 3);
  }

  // A power of the bar, in hand on a level with a weapon, is used.
  void usePower(int& power, const char* button, int step = 1) {
    // All five powers are withdrawn first, and the chosen one is given back afterwards. `power`
    // refers to one of these same variables, so the opposite order would withdraw it again.
    for (int* each : {&scr_CannonMove::trj_power, &scr_CannonMove::magnet_power, &scr_CannonMove::ghost_power,
                      &scr_CannonMove::ttr_power, &scr_CannonMove::skip_power}) {
      *each = power_state::kNotOffered;
    }
    power = 1;
    buildWithSpareTarget({{"p_BoxSpike", kMiddle, {1, 0, 0}}});
    nearlyDone(step);
    run("wait for cannon");
    tap(fmt::format("BtnPowers/{}", button));
    wait(1.5);
  }

  // The amount is both the shortfall and the message's argument, so a single message brings the
  // counter exactly to its limit: 100 short, then 100 spent.
  void toMainCamera(const char* message, int amount) {
    launchHere();
    nearlyDone(amount);
    send(mainCamera(), message, amount);
    wait(0.2);
  }

  // Spins until the wheel pays the prize that counts, with a goal that one such prize completes.
  void spinFor(int step) {
    // Stored before the launch, and matched by the 40 turns of the loop below. If no spin pays the
    // goal, the loop just ends and the test's own check of paid() fails.
    run("pref totalSpin int 40");
    launchHere();
    nearlyDone(step);
    run("tap btn_spin \n wait 1");
    const auto rewardShown = [] { return static_cast<bool>(find("dailySpinReward(Clone)")); };
    // Each turn waits for the reward to appear, gives it time to be paid, and closes it before the
    // next spin. Tapping Spin while the last reward is still shown would break that order.
    for (int spin = 0; spin < 40 && !paid(); ++spin) {
      run("tap Spin");
      player().waitUntil(rewardShown);
      wait(2.6);
      if (paid()) break;
      run("tap bg/btn_spin");
      player().waitUntil([&] { return !rewardShown(); });
      wait(0.5);
    }
  }

  // Asks the database and not the active list, because a completed goal leaves that list once its
  // banner is over.
  static bool paid() {
    return database()
               .queryValue("SELECT status FROM goalInfo WHERE shortName = ?", {GetParam().key})
               .asInt() == 1;
  }
};

// The lambdas capture nothing, so they convert to the plain function pointer in SeedCase. An
// ASSERT inside one returns from that lambda only; the test body still goes on to its checks.
const SeedCase kSeed[] = {
    {"GP_Kill_25",
     [](GoalSeed& t) {
       t.shootInto({{"p_Spike", kStand}}, {0, -1.8f});
     }},
    {"GP_Litre_1000",
     [](GoalSeed& t) {
       // The same shot as for GP_Kill_25, but it has to be worth 10 of this goal's units.
       t.shootInto({{"p_Spike", kStand}}, {0, -1.8f}, 10);
     }},
    {"GP_ZParts_500",
     [](GoalSeed& t) {
       t.shootInto({{"p_Saw", kAloft}}, {0, -1}, 6);
     }},
    {"GP_Saw_50",
     [](GoalSeed& t) {
       t.shootInto({{"p_Saw", kAloft}}, {0, -1});
     }},
    {"GP_Guil_35",
     [](GoalSeed& t) {
       t.shootInto({{"p_Guillotine", kStand}}, {0, -0.9f});
     }},
    {"GP_SCI_50",
     [](GoalSeed& t) {
       t.shootInto({{"p_scissor", kStand}}, {-0.7f, -1.1f});
     }},
    {"GP_AXE_30",
     [](GoalSeed& t) {
       t.shootInto({{"p_axe", kStand}}, {-0.7f, -1.4f});
     }},
    {"GP_Beaker_25",
     [](GoalSeed& t) {
       // The aim point is above and to the left of the barrel, not on it: the zombie has to travel
       // on from there and come down at x 2.8.
       t.shootInto({{"p_Barrel", kInBarrel}}, {-1.3f, 2});
     }},
    {"GP_GW_35",
     [](GoalSeed& t) {
       // The wheels sit at y -2 and y -0.2, and the aim at y -0.9 falls between them.
       t.shootInto({{"p_GearWheel", {0, -2, -2}}, {"p_GearWheel", {0, -0.2f, -2}, {0, 0, 300}}},
                   {-0.3f, -0.9f});
     }},
    {"GP_LM_30",
     [](GoalSeed& t) {
       t.shootInto({{"p_Landmine", kStand}}, {0, -2.7f});
     }},
    {"GP_Spear_30",
     [](GoalSeed& t) {
       t.shootInto({{"p_Spear", kStand}}, {0, -1.4f});
     }},
    {"GP_Spring_80",
     [](GoalSeed& t) {
       t.shootThrough({{"p_Spring", {3.3f, -2.4f, -2}}}, {-1.3f, 2});
     }},
    {"GP_Fan_75",
     [](GoalSeed& t) {
       t.shootThrough({{"p_Fan", {-1, -0.2f, -2}}}, {-1, 2});
     }},
    {"GP_BH_60",
     [](GoalSeed& t) {
       // The first gate is at the aim point itself. The second is held in place at x 4, and the
       // pause in shootThrough() lets the two pair up before the shot.
       t.shootThrough({{"p_BlackHole", {-1, 2, -2}}, {"p_BlackHole", {4, -2, -2}, kPinned}}, {-1, 2});
     }},
    {"GP_RH_40",
     [](GoalSeed& t) {
       t.shootThrough({{"p_GravityField", {-1, 2, -2}}}, {-1, 2});
     }},
    {"GP_ES_75",
     [](GoalSeed& t) {
       t.buildOnStand({{"p_Spark", {-1, 1.9f, -2}}}, 1);
       // The spark shows for a second and hides for one: fired as it comes on, the zombie arrives in time.
       const auto arc = find("p_Spark(Clone)/arc")->collider();
       // Waiting for the arc to be off and then on catches the moment it starts. Waiting only for
       // "on" could return near the end of its second, and the zombie would arrive in the dark.
       t.player().waitUntil([&] { return !arc->enabled(); });
       t.player().waitUntil([&] { return arc->enabled(); });
       t.fireAt({-1, 2});
       t.wait(kSettle);
     }},
    {"GP_Glass_30",
     [](GoalSeed& t) {
       t.shootThrough({{"p_Glass", {-1, 2, -2}}}, {-1, 2});
     }},
    {"GP_HS_10", [](GoalSeed& t) { t.dropOnSpike(1, kHeadFirst); }},
    {"GP_HS_50", [](GoalSeed& t) { t.dropOnSpike(1, kHeadFirst); }},
    {"GP_KT2", [](GoalSeed& t) { t.dropOnSpike(2); }},
    {"GP_KT3", [](GoalSeed& t) { t.dropOnSpike(3); }},
    {"GP_KT4", [](GoalSeed& t) { t.dropOnSpike(4); }},
    {"GP_KT5", [](GoalSeed& t) { t.dropOnSpike(5); }},
    {"GP_KT6", [](GoalSeed& t) { t.dropOnSpike(6); }},
    {"GP_KT7", [](GoalSeed& t) { t.dropOnSpike(7); }},
    {"GP_WB_20",
     [](GoalSeed& t) {
       // No zombie is fired: the crate starts four units above the saw and falls onto it.
       t.build({{"p_Saw", kMiddle}, {"p_Crate", {0, 3, -2}}});
       t.nearlyDone(1);
       t.wait(4.5);
     }},
    {"GP_PBZ_30",
     [](GoalSeed& t) {
       // The pump is above, and the zombie is dropped just over the platform, whose top is at y
       // -3.
       t.buildOnStand({{"p_BoxPump", {0, 2, -2}}}, 1);
       t.drop(1, {0, -2.4f});
       t.wait(4);
     }},
    {"GP_SootZ_500",
     [](GoalSeed& t) {
       t.buildWithSpareTarget();
       t.nearlyDone(1);
       t.run("shoot 3 -4 \n wait 1");
     }},
    {"GP_DrpZombieWeapons_5",
     [](GoalSeed& t) {
       // This spike is not held in place; it rests on the platform, so it can fall once that is
       // gone.
       t.buildWithSpareTarget({{"p_BoxSpike", {0, -2, -2}}, {"p_Platform_1", {-0.3f, -2.2f, -2}}});
       t.nearlyDone(1);
       ASSERT_TRUE(t.waitForDeath(t.drop(1, {0, 0.2f})));
       destroy(find("p_Platform_1(Clone)"));
       // A sleeping body might not react to losing its support, so all of them are woken to make
       // the dead zombie and its weapon drop.
       for (const auto& body : findAll<Body>()) body->wake();
       t.wait(2.5);
     }},
    {"GP_SaveZ_Weapons_75",
     [](GoalSeed& t) {
       t.buildWithSpareTarget();
       t.nearlyDone(1);
       const ObjectRef zombie = makeZombie(1);
       zombie->setXY({0, 0});
       // Released first and made kinematic afterwards, so that it counts as fired yet hangs at the
       // origin, touches no weapon and outlives the wait.
       findFirst<scr_CannonMove>()->release(zombie, {0, 0}, 0);
       zombie->body()->kinematic = true;
       t.wait(6);
     }},
    {"GP_ZP_USE",
     [](GoalSeed& t) {
       t.buildWithSpareTarget();
       t.nearlyDone(1);
       // Set after the build and before the shot, which therefore starts with no zombies left.
       scr_CannonMove::TotalZombies = 0;
       scr_CannonMove::ZPUSED = 2;
       t.run("shoot 3 -4 \n wait 1");
     }},
    {"GP_LC_DifZ", [](GoalSeed& t) { t.win(); }},
    {"GP_SaveZ_50", [](GoalSeed& t) { t.win(kLevel, 11, 11); }},
    {"3stars", [](GoalSeed& t) { t.win(); }},
    {"GP_LC12Z_10",
     [](GoalSeed& t) {
       // After the leading 0 come nine numbers, 11 to 19. Level 3 is not among them, so this win
       // is the tenth.
       t.run("pref LC12Zombies_10 text 0,11,12,13,14,15,16,17,18,19");
       t.win(kLevel, 0);
     }},
    {"GP_LC_Z=W_3",
     [](GoalSeed& t) {
       // Two numbers follow the leading 0, and the win on level 3 makes the third.
       t.run("pref LC_Z=W_3 text 0,11,12");
       // One zombie less than the full number, so the win counts as made with one.
       t.win(kLevel, kAllZombies - 1);
     }},
    {"episodStar1",
     [](GoalSeed& t) {
       // Nineteen levels with 3 stars make 57, and the 3 stars won on level 3 bring the sum to 60.
       // The step is 60 because the total is counted as a whole, not one win at a time.
       t.sql("UPDATE levelInfo SET totalStar = 3, status = 1 WHERE id BETWEEN 1 AND 20 AND id <> 3");
       t.win(kLevel, kAllZombies, 60);
     }},
    {"breakHiScore",
     [](GoalSeed& t) {
       // An old score of 10 gives the win something to beat.
       t.sql("UPDATE levelInfo SET totalStar = 1, levelScore = 10, status = 1 WHERE id = 3");
       t.win();
     }},
    {"hiScore55", [](GoalSeed& t) { t.win(55); }},
    {"hiScore99", [](GoalSeed& t) { t.win(99); }},
    {"GP_TRJ_5", [](GoalSeed& t) { t.usePower(scr_CannonMove::trj_power, "btnPowTRJ"); }},
    {"GP_Mgt_7", [](GoalSeed& t) { t.usePower(scr_CannonMove::magnet_power, "btnPowMgt"); }},
    {"GP_Skip_3", [](GoalSeed& t) { t.usePower(scr_CannonMove::skip_power, "btnPowSKIP"); }},
    {"GP_Ghost_10", [](GoalSeed& t) { t.usePower(scr_CannonMove::ghost_power, "btnPowGZ"); }},
    {"GP_TTR_7", [](GoalSeed& t) { t.usePower(scr_CannonMove::ttr_power, "btnPowTTR"); }},
    {"GP_Any_Power_2", [](GoalSeed& t) { t.usePower(scr_CannonMove::trj_power, "btnPowTRJ"); }},
    {"GP_LC_Exact_Power_2",
     [](GoalSeed& t) {
       // usePower() would offer one power only, and this goal needs both, hence the step of 2. It
       // is settled at the end of the level, so the level has to be won as well.
       scr_CannonMove::trj_power = scr_CannonMove::magnet_power = 1;
       t.build({{"p_BoxSpike", kMiddle, kPinned}});
       t.nearlyDone(2);
       t.run("wait for cannon \n tap BtnPowers/btnPowTRJ \n wait 0.5 \n tap BtnPowers/btnPowMgt \n wait 0.5");
       ASSERT_TRUE(t.waitForDeath(t.drop(1, kAbove)));
       t.run("wait for won \n wait 3");
     }},
    {"energyuse20",
     [](GoalSeed& t) {
       t.run("progress 12");
       t.launchHere();
       t.nearlyDone(1);
       // A small level takes the place of level 9 before it is started; starting it is the event
       // that uses energy.
       t.replaceResource(
           levelResourcePath(9),
           LevelFile{.objects = {{"p_Cannon", {-6, -3, -3}}, {"p_BoxSpike", kMiddle, kPinned}}}.toXml());
       t.run("level 9");
     }},
    {"energyuse50",
     [](GoalSeed& t) {
       t.run("progress 12");
       t.launchHere();
       t.nearlyDone(1);
       t.replaceResource(
           levelResourcePath(9),
           LevelFile{.objects = {{"p_Cannon", {-6, -3, -3}}, {"p_BoxSpike", kMiddle, kPinned}}}.toXml());
       t.run("level 9");
     }},
    {"energyRefill2", [](GoalSeed& t) { t.toMainCamera("checkEnergyGoal", 1); }},
    {"coinsCollect5000", [](GoalSeed& t) { t.toMainCamera("collectCoins", 10); }},
    {"coinsCollect10000", [](GoalSeed& t) { t.toMainCamera("collectCoins", 10); }},
    {"coinsSpend2000", [](GoalSeed& t) { t.toMainCamera("spendCoins", 100); }},
    {"coinsSpend10000", [](GoalSeed& t) { t.toMainCamera("spendCoins", 100); }},
    {"gemsSpend5", [](GoalSeed& t) { t.toMainCamera("spendGems", 1); }},
    {"gemsSpend15", [](GoalSeed& t) { t.toMainCamera("spendGems", 1); }},
    {"goalScreen5",
     [](GoalSeed& t) {
       t.launchHere();
       t.nearlyDone(1);
       t.run("tap btn_goal \n wait 2");
     }},
    {"scrollLab",
     [](GoalSeed& t) {
       t.launchHere();
       t.nearlyDone(1);
       // Past the page of lab 4.
       for (int page = 0; page < 5; ++page) t.run("drag 4 0 -4 0 0.3 \n wait 1");
     }},
    {"dailySpinCount", [](GoalSeed& t) { t.spinFor(1); }},
    {"unlucky7", [](GoalSeed& t) { t.spinFor(1); }},
    {"gemsWinDailySpin", [](GoalSeed& t) { t.spinFor(2); }},
    {"dailySpinCoin500", [](GoalSeed& t) { t.spinFor(10); }},
    {"gameLoad15",
     [](GoalSeed& t) {
       // The launch is itself the event, so nearlyDone() would come too late. The stored 14 is the
       // first slot's progress, and loading the game makes it 15.
       t.run("pref goalPrefs_1 int 14");
       t.launchHere();
     }},
    {"episodUnlock4",
     [](GoalSeed& t) {
       // Labs have 20 levels, so 60 passed levels open the fourth. The event comes during the
       // launch, which is followed up to btn_continue and not to the map.
       t.run("progress 60 \n pref last_level_reached int 60");
       t.launch();
       t.run("wait for btn_continue");
     }},
    {"episodUnlock5",
     [](GoalSeed& t) {
       t.run("progress 80 \n pref last_level_reached int 80");
       t.launch();
       t.run("wait for btn_continue");
     }},
};

TEST_P(GoalSeed, IsCompletedByItsEventAndPaidOnce) {
  GetParam().event(*this);
  wait(0.5);
  // On a failure the message gives the progress reached, or -1 if the list is already empty.
  EXPECT_TRUE(paid()) << "progress "
                      << (s_mainCamera::mlist_notCompletedGoals.empty()
                              ? -1
                              : s_mainCamera::mlist_notCompletedGoals[0].currentValue);
  // Long enough for the banner to end. SetUp() closed the other goals, so nothing can refill the
  // slot and the list must be empty.
  wait(5);
  EXPECT_TRUE(s_mainCamera::mlist_notCompletedGoals.empty());
  const SqlRow reward =
      database()
          .query("SELECT id, rewardUnit, rewardQty FROM goalInfo WHERE shortName = ?", {GetParam().key})
          .at(0);
  // A second payment of the same goal has to be refused.
  EXPECT_FALSE(payGoal(reward[0].asInt()));
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

using GoalSeedTable = GameTest;

// Every goal of the seed has a row above, and no row is left over.
TEST_F(GoalSeedTable, CoversTheWholeSeed) {
  launchToMap();
  std::set<std::string> seeded;
  for (const SqlRow& row : database().query("SELECT shortName FROM goalInfo")) seeded.insert(row[0].asText());
  std::set<std::string> rows;
  // insert() reports false for a key already present, so a doubled row is named here; comparing
  // the sets alone would hide it.
  for (const SeedCase& row : kSeed) EXPECT_TRUE(rows.insert(row.key).second) << row.key;
  EXPECT_EQ(rows, seeded);
}

INSTANTIATE_TEST_SUITE_P(Seed, GoalSeed, testing::ValuesIn(kSeed), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so GP_LC_Z=W_3 becomes GP_LC_Z_W_3.
  std::string name = info.param.key;
  std::ranges::replace(name, '=', '_');
  return name;
});

}  // namespace
}  // namespace game
