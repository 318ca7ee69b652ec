#include "game/services/consent_screens.h"
#include "game/services/privacy_policy.h"
#include "support/game_test.h"

namespace game {
namespace {

struct Screen {
  int width;
  int height;
  float terms;        // the terms screen's scale
  float privacyText;  // the privacy panel's text block
};

// The view of a screen narrower than 3:2 is cut to 3:2, but these screens are fitted to the screen itself.
class ConsentScaling : public GameTest, public testing::WithParamInterface<Screen> {
 protected:
  ConsentScaling() : GameTest({.screenWidth = GetParam().width, .screenHeight = GetParam().height}) {}
};

TEST_P(ConsentScaling, FitsTheTermsAndPrivacyScreensToTheScreensOwnShape) {
  run("device country DE \n launch \n wait 5 \n tap btn_TP \n wait 1");
  const auto terms = findFirst<GDPR_TermsPrivacy>();
  ASSERT_TRUE(terms);
  EXPECT_FLOAT_EQ(terms->owner().localScale().x, GetParam().terms);

  run("tap Button_Close_TP \n wait 1 \n open prefab/PrivacyPolicy \n wait 0.5");
  const auto privacy = findFirst<PrivacyPolicy>();
  ASSERT_TRUE(privacy);
  EXPECT_FLOAT_EQ(privacy->child("bg-text")->localScale().x, GetParam().privacyText);
  EXPECT_FLOAT_EQ(privacy->child("bg-text/txt-details")->localScale().x, GetParam().privacyText);
}

INSTANTIATE_TEST_SUITE_P(Screens, ConsentScaling,
                         testing::Values(Screen{1024, 768, 0.87f, 0.85f}, Screen{1280, 800, 0.9f, 1},
                                         Screen{1024, 600, 0.95f, 1}, Screen{1920, 1080, 1, 1}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace game
