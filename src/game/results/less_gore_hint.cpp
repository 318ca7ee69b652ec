/*
 * Tells the player once level 13 is next that the pause menu can turn 'Less Gore' off, then goes
 * on to the power screen. The check and the opening are separate, so a caller asks
 * lessGoreHintFits() first.
 */
#include "game/results/less_gore_hint.h"

#include "game/menus/screens.h"
#include "game/play/gore.h"
#include "game/shell/wallet.h"

namespace game {

REGISTER_COMPONENT(s_lessgorePopup);

namespace {

constexpr int kHintedLevel = 13;                 // after the twelfth is won
constexpr Vec3 kPictureAt{0.63f, 0.78f, -0.1f};  // in the gap, level with the line
constexpr Vec2 kPictureSize{0.62f, 0.62f};

}  // namespace

s_lessgorePopup::s_lessgorePopup() {
  onButton("btn_ok", &s_lessgorePopup::OnOkClick, {.wait = 0});
  onBackKey(&s_lessgorePopup::OnOkClick, kQuietAtOnce);
}

void s_lessgorePopup::onStart() {
  // The gap in the first line holds a picture of the pause button.
  show("Want More Blood & Gore?", "Click On Pause          Button &\nTurn Off 'Less Gore'");
  child("btn_ok")->sprite()->show("buy-btn");
  showPauseButtonPicture();
}

void s_lessgorePopup::showPauseButtonPicture() {
  // A copy of the OK button serves as the picture, so it has to shed the button's name, tag and
  // label. Its place is relative to the note, since it is made a child of it first.
  const ObjectRef picture = duplicate(child("btn_ok"));
  picture->setName("pauseImage");
  picture->setTag("Untagged");
  picture->setParentKeepingLocal(object());
  picture->setLocalPosition(kPictureAt);
  picture->sprite()->show("pause");
  picture->sprite()->size = kPictureSize;
  destroy(picture->childAt(0));
}

Routine s_lessgorePopup::OnOkClick() {
  co_await seconds(0.5);
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
}

bool lessGoreHintFits(int nextLevel) {
  // The energy test is there because OK leads straight to the power screen, with no refill offered
  // on the way.
  return nextLevel == kHintedLevel && lessGore() && canAfford(Currency::Energy, 1);
}

void openLessGoreHint() { openAlert<s_lessgorePopup>(kStacked); }

}  // namespace game
