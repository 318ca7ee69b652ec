/*
 * Tests the record that sorts players by visits and purchases. Counting a visit or recording a
 * purchase updates the record in memory, the database row and the matching preferences, and
 * purchases also add a history row. The tests read all three places back, then cover the day count
 * and the one-time classification of players who had progress before the record existed.
 */
#include "game/shops/player_segment.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/shops/segment_prefs.h"
#include "game/shops/shop_prefs.h"
#include "support/game_test.h"

using namespace game;

class PlayerSegment : public GameTest {
 protected:
  std::string row(std::string_view query) { return database().queryValue(query).asText(); }
};

TEST_F(PlayerSegment, CategoryFollowsVisitsAndPacks) {
  progress(3);
  launchToMap();
  struct Case {
    int visits, natural, interested, packs;
    int category;  // -1: the stored one stays
  };
  // Without packs the visits decide: none gives 1, two give 2, while one or three match no rule. A
  // pack outweighs all visits: one to three packs give 6 to 8, and four or more give 9. A negative
  // count changes nothing.
  const Case cases[] = {
      {0, 0, 0, 0, 1}, {1, 0, 0, 0, -1}, {2, 0, 0, 0, 2},   {3, 0, 0, 0, -1}, {3, 1, 0, 0, 3},
      {3, 2, 0, 0, 4}, {4, 0, 1, 0, 5},  {0, 0, 0, 1, 6},   {9, 9, 9, 2, 7},  {0, 0, 0, 3, 8},
      {0, 0, 0, 4, 9}, {0, 0, 0, 12, 9}, {5, 0, 0, -1, -1},
  };
  for (const Case& each : cases) {
    user_Category& record = s_userCategory::record();
    // The whole record is replaced, so fields not named here start from their defaults. 77 is no
    // real category, which makes an untouched value easy to spot.
    record = {.category_id = 77,
              .shopVisit = each.visits,
              .naturalVisit = each.natural,
              .purchase_count = each.packs,
              .very_interested = each.interested};
    s_userCategory::setUserCategory();
    const int expected = each.category < 0 ? 77 : each.category;
    EXPECT_EQ(record.category_id, expected) << each.visits << " " << each.natural << " " << each.packs;
    EXPECT_EQ(row("SELECT category_id FROM user_Category"), std::to_string(expected));
    EXPECT_EQ(prefs::Current_Category.get(), expected);
  }
  // Numbers outside the known categories give an empty name instead of failing.
  EXPECT_EQ(s_userCategory::GetCategory(10), "");
  EXPECT_EQ(s_userCategory::GetCategory(-1), "");
  EXPECT_EQ(s_userCategory::GetCategory(4), "Interested");
}

TEST_F(PlayerSegment, VisitsAndPacksAreStoredWithTheirHistory) {
  progress(3);
  run("pref shopVisit_Type text natural");
  launchToMap();
  // Opening the menus forgets any pending visit, so the shop writes it again.
  prefs::shopVisit_Type.set("natural");
  s_userCategory::countShopVisit();
  prefs::shopVisit_Type.set("defined");
  s_userCategory::countShopVisit();
  // A quote in a catalogue text must not break the record, nor a large counter its reading back.
  s_userCategory::recordPurchase("grim's.Gems3", "Gems", 4.99, s_userCategory::kShark);
  s_userCategory::recordPurchase("grimsprawl.Coins1", "Coins", 0.99, s_userCategory::kRegular);
  EXPECT_EQ(row("SELECT group_concat(inapp_Id || '/' || inapp_Type || '/' || inapp_Result || '/' || "
                "previousVisit_Count || '/' || inapp_Price, ' ') FROM inapp_history"),
            "grim's.Gems3/Gems/Success/1/4.99 grimsprawl.Coins1/Coins/Success/1/0.99");
  // Read digit by digit: 2 visits, 1 natural, 1 defined, 2 packs, user type 2 and category 7, the
  // one for two packs.
  EXPECT_EQ(
      row("SELECT shopVisit || naturalVisit || definedVisit || purchased_Count || user_Type || category_id "
          "FROM user_Category"),
      "211227");
  EXPECT_EQ(prefs::DoneInapp.get(), 1);
  EXPECT_EQ(prefs::user_type.get(), 2);

  // 70000 does not fit in 16 bits, so a narrower conversion on reading would show up as a
  // different number.
  database().execute("UPDATE user_Category SET shopVisit = 70000");
  s_userCategory::getUserData();
  EXPECT_EQ(s_userCategory::record().shopVisit, 70000);
}

TEST_F(PlayerSegment, DaysCountIsTheDayOfTheMonthSinceInstall) {
  progress(3);
  launchToMap();
  prefs::daysCountTimeStamp.set(s_userCategory::getUnixTimeStamp());
  run("clock +108000");  // 30 hours
  s_userCategory::recordPurchase("grimsprawl.Coins2", "Coins", 1.99, s_userCategory::kRegular);
  // Thirty hours make one full day and part of another, and the running day counts, hence 2.
  EXPECT_EQ(s_userCategory::daysCount, 2);
  EXPECT_EQ(row("SELECT days_Count FROM inapp_history"), "2");
}

// A player from before the segment is classified once, at the launch that first keeps it.
TEST_F(PlayerSegment, ExistingPlayerIsClassifiedByProgress) {
  progress(43);
  run("pref ExistingUser int 0");
  launchToMap();
  // The three parts are loyal, category and user type; the first is mirrored in a preference.
  EXPECT_EQ(row("SELECT loyal || '/' || category_id || '/' || user_Type FROM user_Category"), "2/6/2");
  EXPECT_EQ(prefs::isLoyal.get(), 2);
  // Setting this flag is what keeps the classification from running again at a later launch.
  EXPECT_EQ(prefs::ExistingUser.get(), 1);
}

TEST_F(PlayerSegment, ExistingPlayerWithoutPacksStaysUnclassified) {
  progress(30);
  // Category 4 is planted in the row so that the 0 read back proves that the launch reset it.
  run("pref ExistingUser int 0 \n pref DoneInapp int 0 \n sql UPDATE user_Category SET category_id = 4");
  launchToMap();
  EXPECT_EQ(row("SELECT loyal || '/' || category_id || '/' || user_Type FROM user_Category"), "0/0/0");
}
