// The powers at work in a level, carried in from the power screen or bought with a tap.

#include "game/contraptions/armed_marker.h"
#include "game/play/cannon_powers.h"
#include "game/play/power_purchase.h"
#include "game/play/zombie.h"
#include "game/powers/magnet_field.h"
#include "game/powers/power_ids.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/player_segment.h"
#include "support/level_test.h"

namespace game {
namespace {

constexpr int kSkipPrice = 10;

class Powers : public LevelTest {
 protected:
  static Ref<scr_CannonMove> cannon() { return findFirst<scr_CannonMove>(); }

  // Only the skip among the powers, as on a level where nothing else is offered.
  static void offerOnly(int& power, int state) {
    for (int* each : {&scr_CannonMove::trj_power, &scr_CannonMove::magnet_power, &scr_CannonMove::ghost_power,
                      &scr_CannonMove::ttr_power, &scr_CannonMove::skip_power}) {
      *each = power_state::kNotOffered;
    }
    power = state;
  }

  // A tap on the bar's button, as the player gives it.
  void tapPower(std::string_view button) {
    run("wait for cannon");
    tap(fmt::format("BtnPowers/{}", button));
  }

  void priceForLevel3(int powerId, int gems) {
    sql(
        fmt::format("INSERT INTO levelPowers (leveId, powerId, qty, price, unit, gamePrice, gameUnit) "
                    "VALUES (3, {}, 1, 100, 1, {}, 2)",
                    powerId, gems));
  }
};

// The skip's zombies fly in front of the level, and its saw catches them from wherever the cannon stands,
// clear of the cannon and of the score that it runs up.
TEST_F(Powers, SkipWinsFromAnyCannonPlaceThroughAnyWall) {
  const struct {
    const char* cannon;
    Vec3 place;
  } places[] = {
      {"p_Cannon", {-7, -4, -3}},         {"p_Cannon", {0, -4, -3}},         {"p_Cannon", {7, -4, -3}},
      {"p_Cannon", {-7, 3, -3}},          {"p_Cannon", {7, 3.2f, -3}},       {"p_Cannon", {0, 2.5f, -3}},
      {"p_Cannon3Root", {-5, -3.6f, -2}}, {"p_Cannon3Root", {5, -3.6f, -2}},
  };
  for (const auto& [name, place] : places) {
    offerOnly(scr_CannonMove::skip_power, 1);
    beginBuilding({{name, place}});
    // A box all round the cannon, and a wall in front of the saw.
    replaceResource("templates/cage", fmt::format(R"(<Object at="{} {} -2"><GamePlayObject/>
        <Box size="3.6 0.3" offset="0 1.6"/><Box size="0.3 3.6" offset="-1.6 0"/>
        <Box size="0.3 3.6" offset="1.6 0"/><Box size="16 0.3" offset="{} {}"/></Object>)",
                                                  place.x, place.y, -place.x, (2.4f - place.y) / 2));
    instantiate("cage");
    for (int i = 0; i < 3; ++i) scr_MC_Play::countTarget();
    wait(1.1);
    tapPower("btnPowSKIP");
    wait(1);
    const ObjectRef saw = find("p_LevelSkip_Update(Clone)/saw");
    EXPECT_FALSE(standsOver(saw, scoreCounter())) << name << " at " << place.x << " " << place.y;
    EXPECT_FALSE(standsOver(saw, *extentOf(*find(fmt::format("{}(Clone)", name)))))
        << name << " at " << place.x << " " << place.y;
    run("wait for won");
    wait(1.5);
    EXPECT_GE(scr_MC_Play::level_complete_called, scr_MC_Play::kPanelRequested)
        << name << " at " << place.x << " " << place.y;
    EXPECT_EQ(scr_MC_Play::targetsLeft(), 0);
    EXPECT_EQ(scr_CannonMove::skip_power, power_state::kUsed);
    EXPECT_FALSE(find("p_LevelSkip_Update(Clone)"));
    EXPECT_EQ(scr_CannonMove::allowCannonMove, 1);
    // What leaving by the result panel would do.
    find("otherScreen/balck_back")->setActive(false);
  }
  const ObjectRef wheeled = find("p_Cannon3Root(Clone)");
  EXPECT_EQ(wheeled->position().z, 2);
}

TEST_F(Powers, ABoughtPowerIsChargedOnceAndTheGemsAreStored) {
  progress(4);
  prefs::TotalGems.set(25);
  priceForLevel3(7, kSkipPrice);
  offerOnly(scr_CannonMove::skip_power, power_state::kForSale);
  buildWithSpareTarget();
  EXPECT_EQ(find("btnPowSKIP/label/qty_text")->text()->value(), "10");
  tapPower("btnPowSKIP");
  EXPECT_EQ(s_mainCamera::Gems, 15);
  EXPECT_EQ(prefs::TotalGems.get(), 15);
  EXPECT_EQ(scr_CannonMove::skip_power, power_state::kUsed);
  run("wait for won");
  EXPECT_EQ(prefs::TotalGems.get(), 15);
}

// With too few gems the shop is asked for, and what it reports back decides.
TEST_F(Powers, AShopPurchaseChargesOnceOrOffersThePowerAgain) {
  priceForLevel3(2, 3);
  offerOnly(scr_CannonMove::magnet_power, power_state::kForSale);
  buildWithSpareTarget();
  s_mainCamera::Gems = 2;
  ShopDetails_Weapon::last_Screen = ShopRoute::GoalScreen;
  tapPower("btnPowMgt");
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kAwaitingPurchase);
  wait(1);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_TRUE(find("otherScreen/inapp/gems_inApp(Clone)"));

  send(mainCamera(), "resetPowerValues");
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kForSale);
  wait(0.6);
  EXPECT_EQ(scr_CannonMove::allowTouch, 1);

  scr_CannonMove::magnet_power = power_state::kAwaitingPurchase;
  send(mainCamera(), "checkForInappPower");
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kForSale);
  EXPECT_EQ(s_mainCamera::Gems, 2);

  scr_CannonMove::magnet_power = power_state::kAwaitingPurchase;
  s_mainCamera::Gems = 10;
  send(mainCamera(), "checkForInappPower");
  send(mainCamera(), "checkForInappPower");
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kUsed);
  EXPECT_EQ(s_mainCamera::Gems, 7);
  EXPECT_EQ(prefs::TotalGems.get(), 7);
  wait(0.5);
  EXPECT_TRUE(find("p_MgtSound(Clone)0"));
}

// By real taps: short of gems, the gem shop; a pack taken there pays for the power once, and play goes on
// with the zombie in the air as it was. Leaving the shop without one charges nothing.
TEST_F(Powers, ShortOfGemsTheShopTripPaysOnceAndPlayGoesOnAsItStood) {
  constexpr int kMagnetPrice = 3;
  constexpr int kPackGems = 20;
  for (const bool takesAPack : {true, false}) {
    priceForLevel3(power_id::kMagnet, kMagnetPrice);
    offerOnly(scr_CannonMove::magnet_power, power_state::kForSale);
    prefs::TotalGems.set(1);
    build({{"p_Saw", {5, 3, -2}}});
    s_mainCamera::Gems = 1;
    scr_MC_Play::countTarget();  // the level goes on after the saw's kill

    shoot({-2, 6});
    const auto inFlight = [] {
      const auto zombie = findFirst<scr_Zombi>();
      return zombie && glm::length(zombie->object()->body()->velocity()) > 1;
    };
    player().waitUntil(inFlight, 2);
    // The cannon reloads while the zombie is still in the air.
    run("wait for cannon");
    ASSERT_TRUE(inFlight());
    const auto flying = findFirst<scr_Zombi>();
    ASSERT_TRUE(flying);
    const ObjectRef zombie = flying->object();
    tap("BtnPowers/btnPowMgt");
    const Vec3 frozenAt = zombie->position();
    const int interest = s_userCategory::record().very_interested;
    run("wait for gems_inApp/btn_back \n wait 1.5");
    EXPECT_EQ(s_userCategory::record().very_interested, interest + 1);
    EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kAwaitingPurchase);
    EXPECT_EQ(scr_MC_Play::Pause_active, 1);
    EXPECT_NEAR(glm::distance(zombie->position(), frozenAt), 0, 0.3f);
    const Vec2 velocity = flying->SleepVelocity;
    EXPECT_GT(glm::length(velocity), 1);

    if (takesAPack) {
      run("tap btnGemsId_02/btn_buy_02 \n wait for alertPopup/btn_ok \n tap alertPopup/btn_ok");
    } else {
      run("tap gems_inApp/btn_back");
    }
    wait(1.5);
    run("expect no object gems_inApp \n expect no object alertPopup");
    const int left = takesAPack ? 1 + kPackGems - kMagnetPrice : 1;
    EXPECT_EQ(s_mainCamera::Gems, left) << takesAPack;
    EXPECT_EQ(prefs::TotalGems.get(), left) << takesAPack;
    EXPECT_EQ(scr_CannonMove::magnet_power, takesAPack ? power_state::kUsed : power_state::kForSale);
    EXPECT_EQ(bool(find("p_mgtCollider")), takesAPack);
    EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
    EXPECT_EQ(scr_CannonMove::allowTouch, 1);
    ASSERT_TRUE(zombie);
    EXPECT_GT(glm::dot(zombie->body()->velocity(), velocity), 0) << "the zombie flies on";

    // The level fires and pauses again.
    run("shoot -2 3");
    run("wait for cannon \n tap pause \n wait 1 \n expect object pause(Clone)");
    closePopup(find("pause(Clone)"));
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  }
}

// A mover that has won one of its two targets holds only one more.
TEST_F(Powers, TapToRemoveTakesOnlyTheTargetsThatAWeaponStillHolds) {
  offerOnly(scr_CannonMove::ttr_power, 2);
  beginBuilding({});
  replaceResource("templates/LC_Objects/p_MovingObjectPair", R"(<Object tag="MovingObj">
      <Object name="left" at="-2 0"><Object name="spindle" extends="weapon/saw-spindle"/></Object>
      <Object name="right" at="2 0"><Object name="spindle" extends="weapon/saw-spindle"/></Object></Object>)");
  build({{"p_MovingObjectPair", {2, 0, -2}}});
  ASSERT_EQ(scr_MC_Play::targetsLeft(), 2);
  shoot({0, 0});
  player().waitUntil([] { return scr_MC_Play::targetsLeft() == 1; });
  ASSERT_EQ(scr_MC_Play::targetsLeft(), 1);

  tapPower("btnPowTTR");
  EXPECT_TRUE(cannon()->powTTR);
  wait(0.2);
  const int score = scr_MC_Play::newScore;
  tap("right/spindle/p_Saw/ttrGO");
  EXPECT_FALSE(cannon()->powTTR);
  wait(0.5);
  EXPECT_EQ(scr_MC_Play::newScore, score + 1000);
  EXPECT_EQ(scr_MC_Play::targetsLeft(), 0);
  EXPECT_EQ(scr_CannonMove::ttr_power, 1);
  EXPECT_EQ(find("btnPowTTR/qty_text")->text()->value(), "1");
  run("wait for won");
  EXPECT_FALSE(find("p_MovingObjectPair(Clone)"));
}

// The armed weapons pulse red, but a landmine's invisible catch area is never drawn.
TEST_F(Powers, TapToRemoveLeavesInvisibleHelpersInvisible) {
  offerOnly(scr_CannonMove::ttr_power, 1);
  build({{"p_Platform_3", {2, -1.2f, -2}}, {"p_Landmine", {2, -1, -2}}});
  tapPower("btnPowTTR");
  for (int step = 0; step < 12; ++step) {
    wait(0.1);
    for (const Ref<Sprite>& sprite : find("p_Landmine(Clone)")->getAllInTree<Sprite>()) {
      if (sprite->imageName() == "blank") {
        ASSERT_EQ(sprite->color.a, 0) << "at step " << step;
      }
    }
  }
}

// With no weapon left to take, the power waits for another level.
TEST_F(Powers, TapToRemoveWithoutAWeaponKeepsItsCharge) {
  offerOnly(scr_CannonMove::ttr_power, 1);
  buildWithSpareTarget();
  ShopDetails_Weapon::last_Screen = ShopRoute::GoalScreen;
  tapPower("btnPowTTR");
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_FALSE(cannon()->powTTR);
  EXPECT_EQ(scr_CannonMove::ttr_power, 1);
  EXPECT_TRUE(find("alertPopup(Clone)"));
}

// The ghost flies straight at the finger, and costs no zombie.
TEST_F(Powers, AGhostShotFliesStraightAndCostsNoZombie) {
  offerOnly(scr_CannonMove::ghost_power, 1);
  buildWithSpareTarget();
  tapPower("btnPowGZ");
  EXPECT_TRUE(cannon()->powGZ);
  EXPECT_TRUE(find("a_GhostLine"));
  player().tap(Vec2(4, 2));
  const ObjectRef ghost = find("ZombieGhost1");
  ASSERT_TRUE(ghost);
  wait(0.1);
  const Vec2 heading = glm::normalize(Vec2(4, 2) - Vec2(kCannonPlace));
  EXPECT_NEAR(glm::length(ghost->body()->velocity()), 40, 0.5);
  EXPECT_GT(glm::dot(glm::normalize(ghost->body()->velocity()), heading), 0.999);
  wait(1.5);
  EXPECT_EQ(scr_CannonMove::TotalZombies, scr_MC_Play::kZombiesPerLevel);
  EXPECT_EQ(scr_CannonMove::ghost_power, 0);
  EXPECT_FALSE(find("a_GhostLine"));
  EXPECT_EQ(find("btnPowGZ/label/qty_text")->activeSelf(), true);
}

// There is no level after the last to skip to: its button is the skip's own, faded, and no tap uses it.
TEST_F(Powers, TheLastLevelFadesTheSkipAndIgnoresIt) {
  offerOnly(scr_CannonMove::skip_power, 1);
  buildWithSpareTarget({}, s_mainCamera::lastLevel);
  const ObjectRef skip = find("BtnPowers/btnPowSKIP");
  EXPECT_EQ(skip->sprite()->imageName(), "btnPowSKIP");
  EXPECT_FLOAT_EQ(skip->sprite()->color.a, 0.5f);
  EXPECT_FALSE(skip->child("label")->activeSelf());
  tapPower("btnPowSKIP");
  wait(1);
  EXPECT_EQ(scr_CannonMove::skip_power, 5);
  EXPECT_FALSE(find("p_LevelSkip_Update(Clone)"));
}

// Its arming sound loops until it is fired, and must not outlive it when the skip or the won level's bonus
// phase takes the cannon instead.
TEST_F(Powers, AnArmedGhostFallsSilentWhenTheCannonIsTakenFromIt) {
  const auto armedLoopPlays = [] {
    const Ref<AudioSource> sound = cannon()->owner().audio();
    return sound->playing() && sound->loop;
  };
  for (const bool bySkip : {true, false}) {
    offerOnly(scr_CannonMove::ghost_power, 1);
    scr_CannonMove::skip_power = 1;
    buildWithSpareTarget({}, /*level=*/7);
    tapPower("btnPowGZ");
    ASSERT_TRUE(armedLoopPlays()) << bySkip;
    if (bySkip) {
      tapPower("btnPowSKIP");
    } else {
      scr_MC_Play::markWon();
      scr_MC_Play::completeLevel();
    }
    wait(1.5);
    EXPECT_FALSE(find("a_GhostLine")) << bySkip;
    EXPECT_FALSE(armedLoopPlays()) << bySkip;
    run("leave to map");
  }
}

// Walls, crates and platforms do not stop it; the weapon behind them does.
TEST_F(Powers, AGhostFliesThroughObstaclesIntoTheWeaponBehind) {
  offerOnly(scr_CannonMove::ghost_power, 1);
  constexpr Vec2 kSaw{4, 2};
  // On the line from the cannon to the saw.
  buildWithSpareTarget(
      {{"p_Wall_4", {-1, -0.5f, -2}}, {"p_Crate", {1.5f, 0.75f, -2}}, {"p_Saw", {kSaw, -2}}});
  tapPower("btnPowGZ");
  player().tap(kSaw);
  ASSERT_TRUE(player().waitUntil([] { return scr_MC_Play::targetsLeft() == 1; }, 1.5));
  wait(1.2);  // the score follows the kill
  EXPECT_GT(scr_MC_Play::newScore, 0);
}

// Chosen on the power screen: the magnet marks each armed weapon once, and a zombie that flies into a field
// stops dead.
TEST_F(Powers, ACarriedInMagnetStopsAZombieNearItsWeapon) {
  offerOnly(scr_CannonMove::magnet_power, power_state::kUsed);
  build({{"p_Saw", {3, 3, -2}}});
  wait(0.5);
  const ObjectRef field = find("p_mgtCollider");
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->isWithin(*find("p_Saw(Clone)")));
  send(cannon()->object(), "addMegnetCollider");
  wait(0.5);
  EXPECT_EQ(findAll<scr_PowMegnet>().size(), 1u);

  const ObjectRef zombie = makeZombie(1);
  zombie->setPosition({0, 3, -2.1f});
  cannon()->release(zombie, {20, 0}, 0);
  player().waitUntil([&] { return glm::length(zombie->body()->velocity()) < 1; }, 1);
  EXPECT_LT(glm::length(zombie->body()->velocity()), 1);
  EXPECT_LT(zombie->position().x, 3);
}

// Both notes are closed by their button, and the level behind them fires and pauses again.
TEST_F(Powers, ALockedPowerOrNoWeaponLeftGivesANoteThatLeadsBackIntoTheLevel) {
  const struct {
    const char* button;
    int* state;
  } notes[] = {{"btnPowSKIP", &scr_CannonMove::skip_power}, {"btnPowTTR", &scr_CannonMove::ttr_power}};
  for (const auto& [button, state] : notes) {
    // Skip is locked; tap to remove is ready, but there is no weapon to take.
    offerOnly(*state, *state == scr_CannonMove::skip_power ? power_state::kNotOffered : 1);
    buildWithSpareTarget();
    ShopDetails_Weapon::last_Screen = ShopRoute::GoalScreen;
    tapPower(button);
    EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None) << button;
    run("wait for alertPopup/btn_ok \n wait 0.5 \n tap alertPopup/btn_ok \n wait 1.5 \n expect no object "
        "alertPopup");
    EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning) << button;
    run("shoot 2 2 \n wait 0.5");
    EXPECT_EQ(scr_CannonMove::TotalZombies, scr_MC_Play::kZombiesPerLevel - 1) << button;
    run("wait for cannon \n tap pause \n wait 1 \n expect object pause(Clone)");
    closePopup(find("pause(Clone)"));
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  }
}

}  // namespace
}  // namespace game
