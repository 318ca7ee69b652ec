/*
 * Drives the interstitial service over simulated time and checks when an ad becomes available, how
 * loading goes on after a show or a failure, and that one service exists at a time. The fixture
 * creates the service without enabling it, so loading starts with Init.
 */
#include "game/services/interstitial.h"
#include "support/game_test.h"

using namespace game;

class Interstitial : public GameTest {
 protected:
  Interstitial() {
    launchEmpty();
    device().ads().interstitials = true;
    service_ = createObject("interstitials")->add<AdMobController_Interstitial>();
    wait(0.1);
  }
  Ref<AdMobController_Interstitial> service_;
};

TEST_F(Interstitial, InitLoadsTheFirstTwoSecondsLaterAndTheNextAfterAShow) {
  wait(5);
  EXPECT_FALSE(service_->IsAdAvailable());  // not enabled yet

  service_->Init();
  wait(1.9);
  EXPECT_FALSE(service_->IsAdAvailable());
  wait(0.2);
  EXPECT_TRUE(service_->IsAdAvailable());

  // Offline it is not offered, though a loaded one still shows when asked.
  device().network().online = false;
  EXPECT_FALSE(service_->IsAdAvailable());
  EXPECT_TRUE(service_->ShowInterstitial());
  EXPECT_EQ(device().ads().shown, 1);
  device().network().online = true;
  wait(0.5);
  EXPECT_FALSE(service_->IsAdAvailable());
  wait(2);
  EXPECT_TRUE(service_->IsAdAvailable());
  // The first call shows the reloaded ad and the second finds none. The count of 2 below proves
  // that the first succeeded, as the negated condition would also hold if it had failed.
  EXPECT_FALSE(showInterstitialIfReady() && showInterstitialIfReady());
  EXPECT_EQ(device().ads().shown, 2);
}

TEST_F(Interstitial, ASecondServiceRemovesItself) {
  const ObjectRef second = createObject("more interstitials");
  second->add<AdMobController_Interstitial>();
  wait(0.1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdMobController_Interstitial::Instance, service_);
}

// Failed loads retry a minute apart; the third failure in a row ends the loading for the run.
TEST_F(Interstitial, StopsLoadingAfterThreeFailuresInARow) {
  struct Row {
    int failures;
    bool loadsLater;
  };
  for (const Row row : {Row{2, true}, Row{3, false}}) {
    SCOPED_TRACE(row.failures);
    // A new service would remove itself while the old one lived.
    if (service_) destroy(service_->object());
    wait(0.1);
    service_ = createObject("interstitials")->add<AdMobController_Interstitial>();
    device().ads().interstitials = false;
    service_->Init();
    // Loads fail at about 2 and 62 seconds, and at 122 for three failures, so this waits 62.1 or
    // 122.1. The 61 seconds further down leave time for one more retry.
    wait(2.1 + 60 * (row.failures - 1));
    device().ads().interstitials = true;
    wait(61);
    EXPECT_EQ(service_->IsAdAvailable(), row.loadsLater);
  }
}
