/*
 * Covers the popup that tells the player something is missing: its texts and buttons for each
 * unit, how it closes, and where Yes leads. A note is created, given its unit and left half a
 * second to arrive; taps then close it or open a shop. During a level it also pauses play and
 * freezes the bodies, keeping their velocities for the moment it closes.
 */
#include "game/shops/not_enough_note.h"
#include "game/menus/lab_map_scroll.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/player_segment.h"
#include "game/ui/alert.h"
#include "support/level_test.h"

using namespace game;

namespace {

std::string textOf(ObjectRef note, std::string_view child) { return note->child(child)->text()->value(); }

class NotEnoughNote : public LevelTest {
 protected:
  // The unit and location are filled in before the first wait, because the note picks its texts
  // and buttons from them once it runs.
  Ref<s_notEnoughNote> note(std::string unit, std::string location = "") {
    const auto made = createAlert<s_notEnoughNote>();
    made->unit = std::move(unit);
    made->location = std::move(location);
    wait(0.5);
    return made;
  }
};

TEST_F(NotEnoughNote, EachUnitHasItsTextsAndButtons) {
  launchToMap();
  struct Case {
    std::string unit;
    std::string title;
    std::string firstLine;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"Help", "Oops!", "Once Boost Powers Unlocked, Come Back", {"btn_ok"}},
      {"Gems", "Note!", "You Don't Have Enough Gems!", {"btn_yes", "btn_no"}},
      {"GPGSSignOut", "Logged Out", "Log Back Into Google+", {"btn_ok"}},
      // An unknown unit keeps the template's own texts.
      {"Elsewhere", "", "", {"btn_ok"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.unit);
    const ObjectRef shown = note(each.unit)->object();
    EXPECT_EQ(textOf(shown, "title_text"), each.title);
    // Only the opening of the message is compared. For the unknown unit the expected text is
    // empty, so this line accepts whatever message the template holds.
    EXPECT_EQ(textOf(shown, "message_text").substr(0, each.firstLine.size()), each.firstLine);
    for (const std::string& button : each.buttons) EXPECT_TRUE(shown->findChild(button)) << button;
    EXPECT_NEAR(shown->position().x, 0, 0.01);
    EXPECT_FLOAT_EQ(shown->position().z, -9);
    // The last button is the one that merely closes: for Gems that is btn_no, so no shop opens
    // between the cases.
    run(fmt::format("tap {} \n wait 1.6", each.buttons.back()));
    EXPECT_FALSE(shown);
    for (const auto& p : takeProblems()) ADD_FAILURE() << p;
  }
  // Closing has to leave this at 0.
  EXPECT_EQ(s_menu_scroll::do_click, 0);

  // The back key closes it as OK does, once.
  const ObjectRef shown = note("Help")->object();
  // The second key press arrives while the note is still closing and must neither close it twice
  // nor leave the map behind it.
  run("back \n back \n wait 1.5");
  EXPECT_FALSE(shown);
  EXPECT_FALSE(s_menu_scroll::pop_up_Flag);
  run("wait for map");
}

// During a level the note holds everything still, and play goes on with the flight it had.
TEST_F(NotEnoughNote, LevelGoesOnAfterOkWithTheFlightKept) {
  buildWithSpareTarget();
  shoot({6, 2});
  // Long enough for the shot to leave the cannon, so that there is a moving zombie to freeze.
  wait(0.3);
  const auto zombie = findFirst<scr_Zombi>();
  ASSERT_TRUE(zombie);
  note("lockedPower", "lockedPower");
  // Freezing parks the velocity here while the body stands still. It is copied now, to compare
  // with the speed after the thaw.
  const Vec2 flight = zombie->SleepVelocity;
  EXPECT_GT(flight.x, 5);
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kPaused);
  EXPECT_TRUE(zombie->owner().body()->frozen());
  // A second freeze, as a shop opened under it would ask, must not lose the flight.
  freezeBodies();
  // The double tap checks that closing twice does no harm. Play resumes within about half a
  // second, before the popup is required to be gone, which is checked only after a further 1.5
  // seconds.
  run("tap btn_ok \n tap btn_ok \n wait 0.52");
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
  EXPECT_FALSE(zombie->owner().body()->frozen());
  // The horizontal speed is compared with some slack because the zombie has already flown on for a
  // moment.
  EXPECT_NEAR(zombie->owner().body()->velocity().x, flight.x, 1);
  run("wait 1.5");
  EXPECT_FALSE(find("alertPopup(Clone)"));
  EXPECT_EQ(scr_CannonMove::allowCannonMove, 1);
}

TEST_F(NotEnoughNote, YesOnTheMenusSendsToTheShopAsAShortage) {
  launchToMap();
  note("Coins");
  // Taken beforehand, so the test checks the increase and does not depend on the starting count.
  const int interested = s_userCategory::record().very_interested;
  run("tap btn_yes \n wait 1.5");
  // A visit caused by a shortage is stored as "defined", as opposed to the "natural" one a player
  // makes unprompted.
  EXPECT_EQ(prefs::shopVisit_Type.get(), "defined");
  EXPECT_EQ(s_userCategory::record().very_interested, interested + 1);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::PowerScreen);
  EXPECT_FALSE(find("alertPopup(Clone)"));
  for (const std::string& problem : takeProblems()) ADD_FAILURE() << problem;
}

TEST_F(NotEnoughNote, YesDuringALevelOpensTheShopOnThePageItNamed) {
  buildWithSpareTarget();
  // The unit alone chooses the shop page, here the one for gems.
  note("Gems");
  run("tap btn_yes \n wait 1.5");
  EXPECT_TRUE(find("gems_inApp(Clone)"));
  for (const std::string& problem : takeProblems()) ADD_FAILURE() << problem;
}

}  // namespace
