// The power screen's social buttons. Each keeps the screen locked until the social screens give it back
// ("FB_SetBool" as their overlay closes), or the connection note's way back reopens it.

#include "game/menus/connection_error.h"
#include "game/menus/screens.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"
#include "game/ui/alert.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr Press kAtOnce{.wait = 0};
constexpr Press kSoundAtOnce{.wait = 0, .punch = false};
constexpr float kNoteSlideTo = -20;

void smallPunch(ObjectRef button) {
  punchScale(button, {0.4f, -0.4f, 0}, {.time = 0.5f, .ease = Ease::Linear});
}

}  // namespace

void s_levelPower::registerSocialButtons() {
  onButton(
      "FB_FR_ViewAll", [this] { return socialAfterPress("Facebook_Who_Friend_ViewAll"); }, kAtOnce);
  onButton(
      "FB_FR_Power_Invite",
      [this](ObjectRef button) {
        smallPunch(button);
        return socialAfterPress("Facebook_BtnInvite");
      },
      kSoundAtOnce);
  onButton(
      "FB_FR_Power_Login",
      [this](ObjectRef button) {
        smallPunch(button);
        return socialAfterPress("FacebookLogin");
      },
      kSoundAtOnce);
  onButton(
      "btn_fbmail_power",
      [this](ObjectRef button) {
        punchButton(button);
        if (!s_mainCamera::isInternetAvailable()) return start(socialConnectionNote());
        if (!fbModule::userLoggedIn()) return send(sceneObject("menu"), "FacebookLogin");
        // The inbox is not this screen's to open, and nothing else answers.
        send(sceneObject("menu"), "MainPage_Email");
        allow_click = true;
      },
      kSoundAtOnce);
}

Routine s_levelPower::socialAfterPress(std::string message) {
  co_await seconds(0.5);
  if (!s_mainCamera::isInternetAvailable()) co_return co_await socialConnectionNote();
  send(sceneObject("menu"), message);
}

// Its OK goes through the shop's way back to this screen, which takes taps again.
Routine s_levelPower::socialConnectionNote() {
  ShopDetails_Weapon::last_Screen = ShopRoute::PowerScreen;
  moveTo(object(), {.x = kNoteSlideTo}, linear(kStacked));
  co_await seconds(kStacked);
  openAlert<s_connectionError>(kStacked);
}

}  // namespace game
