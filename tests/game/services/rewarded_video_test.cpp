#include "game/services/rewarded_video.h"
#include "game/services/video_offer.h"
#include "support/game_test.h"

using namespace game;
using Video = platform::ScriptedAds::Video;

namespace {

// A screen that offers a video and counts what it hears.
class Asker : public Behaviour {
 public:
  int paid = 0;
  int refused = 0;
  void ask() {
    video_.show([this] { ++paid; }, [this] { ++refused; });
  }

 private:
  VideoOffer video_{this};
};
REGISTER_COMPONENT(Asker);

struct Case {
  std::string_view name;
  Video video;
  int paid;
  int refused;
  std::string_view toast;  // shown under "menu" when there is nothing to watch
};

const Case kCases[] = {
    {"Watched", Video::Complete, 1, 0, ""},
    {"Abandoned", Video::Abandon, 0, 1, ""},
    {"FailsToShow", Video::Broken, 0, 1, ""},
    {"NoneLoaded", Video::None, 0, 1, "menu/NovideoAvailable"},
};

}  // namespace

class RewardedVideo : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  static Ref<Asker> makeAsker() { return createObject("asker")->add<Asker>(); }
};

// Each video ends in exactly one answer, and only to the screen that asked for it.
TEST_P(RewardedVideo, AnswersOnlyTheScreenThatAskedAndOnce) {
  const Case& c = GetParam();
  device().ads().video = c.video;
  launchToMap();
  wait(3);
  const auto asker = makeAsker();
  const auto bystander = makeAsker();
  asker->ask();
  if (!c.toast.empty()) {
    EXPECT_TRUE(sceneObject(c.toast)->active());
  }
  wait(2);
  EXPECT_EQ(asker->paid, c.paid);
  EXPECT_EQ(asker->refused, c.refused);
  EXPECT_EQ(bystander->paid + bystander->refused, 0);

  // The next video, the bystander's, answers the bystander alone.
  wait(2);
  bystander->ask();
  wait(2);
  EXPECT_EQ(asker->paid + asker->refused, 1);
  EXPECT_EQ(bystander->paid, c.paid);
  EXPECT_EQ(bystander->refused, c.refused);
  takeProblems();
}

INSTANTIATE_TEST_SUITE_P(All, RewardedVideo, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The player may leave the game and come back while the card is up: the answer waits for the card.
TEST_F(RewardedVideo, APauseDuringTheCardKeepsTheAnswerPending) {
  device().ads().video = Video::Card;
  launchToMap();
  wait(3);
  const auto asker = makeAsker();
  asker->ask();
  run("pause \n resume");
  wait(1);
  EXPECT_EQ(asker->paid + asker->refused, 0);
  wait(5);
  EXPECT_EQ(asker->paid, 1);
  EXPECT_EQ(asker->refused, 0);
}
