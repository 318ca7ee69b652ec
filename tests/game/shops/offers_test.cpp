/*
 * Tests how offers are chosen and spelled out. A stored log of shop visits is parsed at launch,
 * counted up and written back on pause; an offer's name and discount text become lists of pack ids
 * with a discount; and the rules pick an offer from level, purchases, visits and user type. Most
 * of this state is static or kept in preferences, so the cases set what they need before each
 * call.
 */
#include "game/shops/offers.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "game/shops/segment_prefs.h"
#include "game/shops/shop_prefs.h"
#include "support/game_test.h"

using namespace game;

class Offers : public GameTest {};

// The log of visits outlives the launch, and only visits the player chose count in it.
TEST_F(Offers, StoredLogCountsChosenVisitsAndIsWrittenBackOnPause) {
  progress(3);
  // Entries are separated by a dollar sign and their fields by a bar; the third field is the count
  // of visits.
  run("pref conditionTimeStamp text "
      "\"5|ConditionNonPurchasing|1|0$4|ConditionNonPurchasing|2|0$0|ConditionNonPurchasing|0|0\"");
  launchToMap();
  ASSERT_TRUE(s_newOffers::mlist_timeStamp);
  EXPECT_EQ(s_newOffers::mlist_timeStamp->size(), 3u);
  // Two visits are made but the first entry rises only from 1 to 2, since just one of the two
  // kinds counts.
  for (const char* visit : {"natural", "defined"}) {
    prefs::shopVisit_Type.set(visit);
    s_userCategory::countShopVisit();
  }
  // The preference is compared only after a pause, because that is when the list in memory is
  // written back to it.
  run("pause \n resume");
  EXPECT_EQ(prefs::conditionTimeStamp.get(),
            "5|ConditionNonPurchasing|2|0$4|ConditionNonPurchasing|2|0$0|ConditionNonPurchasing|0|0");

  // A malformed entry ends the reading; what came before it stays.
  s_newOffers::GetStringData("7|ConditionRegular|3|0$6|ConditionRegular|x|0$5|ConditionRegular|1|0", 2);
  EXPECT_EQ(s_newOffers::SetStringValue(), "7|ConditionRegular|3|0");
}

TEST_F(Offers, WithoutAStoredLogNothingIsLogged) {
  progress(3);
  launchToMap();
  // No list is created without a stored log, so counting a visit and pausing must both cope with
  // its absence and leave the preference empty.
  EXPECT_FALSE(s_newOffers::mlist_timeStamp);
  prefs::shopVisit_Type.set("natural");
  s_userCategory::countShopVisit();
  run("pause \n resume \n quit");
  EXPECT_EQ(prefs::conditionTimeStamp.get(), "");
}

TEST_F(Offers, DiscountsComeInStepsOfTenForTheActiveOffer) {
  progress(3);
  launchToMap();
  struct Case {
    std::string offer;
    std::string text;
    int discount;
    std::vector<int> coinsAndGems, zombies;
  };
  // The text's number is not simply rounded: 45 becomes 40, 95 stops at 70 and 5 falls to 0, yet
  // 41 stays 41. Zombie ids start one lower than those for coins and gems and end at 4, as there
  // are only four packs. The last offer yields empty lists, which still exist.
  const Case cases[] = {
      {"offer_9_np", "45%OFF", 40, {3, 4}, {2, 3}},
      {"offer_2_shark", "41%", 41, {3, 4, 5, 6}, {2, 3, 4}},
      {"offer_6_whale", "95%", 70, {5, 6}, {4}},
      {"offer_1_weeklyspecial", "5%", 0, {3, 4, 5, 6}, {2, 3, 4}},
      {"offer_8_np", "30%", 30, {}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.offer);
    prefs::offerActivated.set(each.offer);
    s_newOffers::setoffers(each.text);
    std::vector<int> coinsAndGems, zombies;
    for (const offer_discount& pack : *s_newOffers::mlistOffer_CoinGems) {
      coinsAndGems.push_back(pack.id);
      EXPECT_EQ(pack.discount, each.discount);
    }
    for (const offer_discount& pack : *s_newOffers::mlistOffer_Zombies) zombies.push_back(pack.id);
    EXPECT_EQ(coinsAndGems, each.coinsAndGems);
    EXPECT_EQ(zombies, each.zombies);
    // The name is used up by the call, so a second setoffers would find no active offer.
    EXPECT_EQ(prefs::offerActivated.get(), "");
  }
  // A regular-and-shark offer gives a shark the top packs.
  s_userCategory::record().userType = s_userCategory::kShark;
  prefs::offerActivated.set("offer_5_regular_shark");
  s_newOffers::setoffers("20%");
  // The same offer starts at id 5 for a shark, so the user type must be set before the lists are
  // built.
  EXPECT_EQ(s_newOffers::mlistOffer_CoinGems->front().id, 5);
}

TEST_F(Offers, RulesDecideBySegment) {
  progress(3);
  launchToMap();
  struct Case {
    const char* what;
    int level, packs, userType, visits, leftEmptyHanded;
    std::string offer;
  };
  // User types 2 and 3 are the shark and the whale. The frequent shark has 3 packs in 5 visits.
  const Case cases[] = {
      {"a new player", 20, 0, 0, 0, 0, "offer_9_np"},
      {"no pack, between the offers", 37, 0, 0, 0, 0, ""},
      // With no visit there is nothing to divide by, and no offer.
      {"a shark who never visited", 50, 3, 2, 0, 0, ""},
      {"a shark who buys often", 50, 3, 2, 5, 0, "offer_2_shark"},
      {"a whale who left once", 50, 5, 3, 9, 1, "offer_6_whale"},
      {"a whale who never left empty-handed", 50, 5, 3, 9, 0, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    prefs::last_unlocked_level.set(each.level);
    // These two preferences are cleared each time so that an offer given in one case cannot sway
    // the next.
    prefs::offerSharkActivated.set(0);
    prefs::offerForSharkUsersActivated.set("");
    prefs::whalesButNotPurchase.set(each.leftEmptyHanded);
    user_Category& record = s_userCategory::record();
    record.purchase_count = each.packs;
    record.userType = each.userType;
    record.shopVisit = each.visits;
    EXPECT_EQ(s_newOffers::CheckShopConditions(), each.offer);
  }
  // The last case left a whale's record behind. With the counter at 0 a check leaves it there;
  // once it has started, each check adds one, so 2 becomes 3.
  EXPECT_EQ(prefs::whalesButNotPurchase.get(), 0);
  prefs::whalesButNotPurchase.set(2);
  s_newOffers::CheckShopConditions();
  EXPECT_EQ(prefs::whalesButNotPurchase.get(), 3);
}
