/*
 * Drives a small yes-or-no popup through the scripted game and checks which taps and back presses
 * reach it. Handlers and the back routine append to one list of answers, so each test reads off
 * what was accepted, in order. The cases cover the waiting time and lock of a button, and popups
 * that overlap, stand out of view or are disarmed.
 */
#include "game/ui/alert.h"

#include "engine/audio/audio_system.h"
#include "game/shell/menu_hub.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Question : public Alert {
 public:
  std::vector<std::string> answers;

  Question() {
    onButton("btn_yes", [this] { answers.push_back("yes"); });
    // This pattern also matches btn_yes, yet a tap there records "yes" alone, so the handler for
    // the exact name is the one that acts.
    onButtonsContaining("btn_", [this](ObjectRef button) { answers.push_back(button->name()); },
                        {.wait = 0, .lock = false});
    onBackKey(&Question::leave);
  }

  void onCreate() override {
    show("Reset", "Do You Want To Start Again?");
    offer({"btn_yes", "Yes", "buy-btn", 1.9f}, {"btn_no", "No", "red-btn", -1.9f});
  }

 private:
  Routine leave() {
    // Because the answer comes 0.2 seconds after the key, the tests wait before they read it.
    co_await seconds(0.2);
    answers.push_back("back");
  }
};

class PopupTaps : public GameTest {
 protected:
  PopupTaps() { launchEmpty(); }

  Ref<Question> ask() {
    const Ref<Question> question = createAlert<Question>();
    // Puts the popup in view at once, as one out of view gets no back key.
    question->owner().setX(0);
    wait(0.1);
    return question;
  }
};

TEST_F(PopupTaps, AButtonActsOnceAfterItsWaitAndHoldsTheLockUntilRearmed) {
  const auto question = ask();
  run("expect text \"Yes\" \n expect text \"No\" \n tap btn_yes \n tap btn_yes \n back");
  EXPECT_THAT(question->answers, IsEmpty());
  EXPECT_THAT(world().audio().recentClips(), ElementsAre("MainButton"));
  run("wait 1 \n tap btn_no");
  EXPECT_THAT(question->answers, ElementsAre("yes"));

  send(question->object(), "setBool");
  run("tap btn_no \n tap btn_no");
  EXPECT_THAT(question->answers, ElementsAre("yes", "btn_no", "btn_no"));
}

TEST_F(PopupTaps, ThePopupBelowIgnoresTheButtonsOfTheOneAbove) {
  const auto below = ask();
  const auto above = ask();
  above->owner().setZ(-11);
  tap("btn_no");
  EXPECT_THAT(below->answers, IsEmpty());
  EXPECT_THAT(above->answers, ElementsAre("btn_no"));
}

// One made but not yet slid in, or slid aside, is not the one on top.
TEST_F(PopupTaps, TheBackKeyPassesByAPopupOutOfView) {
  const auto waiting = ask();
  waiting->owner().setX(kOffRight);
  const auto shown = ask();
  run("back \n wait 1");
  EXPECT_THAT(waiting->answers, IsEmpty());
  EXPECT_THAT(shown->answers, ElementsAre("back"));
}

TEST_F(PopupTaps, TheBackKeyReachesOneArmedPopupAndNoneUnderASocialScreen) {
  const auto disarmed = ask();
  const auto armed = ask();
  // Leaves one armed popup, so the single "back" at the end can only be its own.
  send(disarmed->object(), "setBoolFalse");
  s_touch_handler::allow_backPress = false;
  run("back \n wait 1");
  EXPECT_THAT(armed->answers, IsEmpty());

  s_touch_handler::allow_backPress = true;
  run("back \n wait 1");
  EXPECT_THAT(disarmed->answers, IsEmpty());
  EXPECT_THAT(armed->answers, ElementsAre("back"));
}

}  // namespace
}  // namespace game
