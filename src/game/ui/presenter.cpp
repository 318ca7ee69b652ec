#include "game/ui/presenter.h"

namespace game {

ObjectRef openPopup(std::string_view templatePath, float time) {
  const ObjectRef popup = instantiate(templatePath);
  if (popup) openPopup(popup, time);
  return popup;
}

void openPopup(ObjectRef popup, float time) {
  PresenterState::openPopupTime = time;
  send(mainCamera(), "OpenPopUps", popup);
}

void closePopup(ObjectRef popup, float time) {
  PresenterState::closePopupTime = time;
  send(mainCamera(), "ClosePopUps", popup);
}

ObjectRef backdrop() { return sceneObject("otherScreen/balck_back"); }

ObjectRef socialBackdrop() { return sceneObject("otherScreen/FB_Black"); }

void showSheet(ObjectRef sheet, float alpha, float time) {
  sheet->setActive(true);
  stopTweens(sheet);
  sheet->sprite()->color = {1, 1, 1, 0};
  fadeTo(sheet, alpha, linear(time));
}

}  // namespace game
