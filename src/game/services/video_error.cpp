#include "game/services/video_error.h"

#include "game/play/level_controller.h"
#include "game/results/leave_level.h"
#include "game/ui/alert.h"

namespace game {

REGISTER_COMPONENT(s_VideoError);

namespace {

constexpr float kAlertSlide = 0.3f;

}  // namespace

s_VideoError::s_VideoError() {
  // Already as the finger comes down.
  tapPhase = TouchPhase::Began;
  onButton("btn_ok", &s_VideoError::touch_handler);
  onBackKey(&s_VideoError::touch_handler);
}

void s_VideoError::onStart() {
  setText(child("title_text"), "Error!");
  setText(child("message_text"), "There Is A Problem Loading\n The Video.");
  child("btn_ok")->sprite()->show("buy-btn");
  setText(child("btn_ok")->childAt(0), "OK");
  moveTo(object(), {.x = 0}, linear(kAlertSlide));
}

void s_VideoError::openInstead(ObjectRef asker, std::string screen) {
  lastPopUp = std::move(screen);
  closePopup(asker, kStacked);
  openAlert<s_VideoError>(kStacked);
}

Routine s_VideoError::touch_handler() {
  closePopup(object(), kStacked);
  if (lastPopUp == "FBoutOfEnergy") {
    co_await seconds(kStacked);
    openPopup("prefab/energy_pop_up", kStacked);
  } else if (lastPopUp == "SecondChance" && inLevel() && scr_MC_Play::targetsRemain()) {
    // A zombie still in flight may have won the level meanwhile, and that panel stands.
    co_await openLossPanel();
  }
}

}  // namespace game
