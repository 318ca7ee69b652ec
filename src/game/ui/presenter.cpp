/*
 * Slides popups and social screens by messages to the main camera, while the dark sheets are found
 * by scene path and faded here directly.
 */
#include "game/ui/presenter.h"

namespace game {

ObjectRef openPopup(std::string_view templatePath, float time) {
  const ObjectRef popup = instantiate(templatePath);
  // An empty result sends no message and goes back to the caller as it is.
  if (popup) openPopup(popup, time);
  return popup;
}

void openPopup(ObjectRef popup, float time) { send(mainCamera(), "OpenPopUps", Slide{popup, time}); }

void closePopup(ObjectRef popup, float time) { send(mainCamera(), "ClosePopUps", Slide{popup, time}); }

void openSocialScreen(ObjectRef screen, float time) {
  send(mainCamera(), "OpenFbPopUp", Slide{screen, time});
}

void closeSocialScreen(ObjectRef screen, float time) {
  send(mainCamera(), "CloseFbPopUp", Slide{screen, time});
}

ObjectRef backdrop() { return sceneObject("otherScreen/balck_back"); }

ObjectRef socialBackdrop() { return sceneObject("otherScreen/FB_Black"); }

void showSheet(ObjectRef sheet, float alpha, float time) {
  sheet->setActive(true);
  // A fade left running from an earlier call would go on changing the alpha that is reset next.
  stopTweens(sheet);
  sheet->sprite()->color = {1, 1, 1, 0};
  fadeTo(sheet, alpha, linear(time));
}

}  // namespace game
