#include "game/menus/connection_error.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/menu_hub.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_handler.h"
#include "game/ui/store_links.h"

namespace game {
namespace {

constexpr float kSlide = 0.3f;
constexpr float kLocalizedScale = 1.3f;

}  // namespace

void openConnectionNoteOverMenu() {
  s_menu_scroll::do_click = 1;
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  openAlert<s_connectionError>();
}

s_connectionError::s_connectionError() {
  // OK answers as soon as it is touched.
  tapPhase = TouchPhase::Began;
  onButton("btn_ok", &s_connectionError::touch_handler, Press{.wait = 0});
  onBackKey(&s_connectionError::touch_handler, kQuietAtOnce);
}

void s_connectionError::onStart() {
  // Two taps that each found the connection down make one note: the later one's OK would wait on the
  // earlier's way back for ever.
  if (findFirst<s_connectionError>().pointer() != this) return destroy(object());
  start(appear());
}

Routine s_connectionError::appear() {
  stopTweens(object());
  if (shopContainer()->active()) {
    sendOptional(find("inapp"), "setBoolFalse");
    if (shopContainer()->childCount() > 0) closePopup(shopContainer()->childAt(0), kStacked);
  }
  co_await seconds(kSlide);
  const auto [title, message] = connectionNoteText();
  show(title, message);
  child("btn_ok")->sprite()->show("buy-btn");
  moveTo(object(), {.x = 0}, linear(kSlide));
  co_await seconds(kSlide);
  s_menu_scroll::pop_up_Flag = true;
}

Routine s_connectionError::touch_handler() {
  co_await seconds(0.5);
  if (ShopDetails_Weapon::last_Screen == ShopRoute::CrossPromotion) {
    sendOptional(find("MoreAppsVerification(Clone)"), "setBool");
    closePopup(object(), kStacked);
    co_return;
  }
  // A shop opened over the note is on its own way back, which has taken last_Screen; its closing would end a
  // second one begun on it, so the note just closes.
  if (const auto shop = shopContainer()->get<ShopDetails_Weapon>();
      shop && shopContainer()->active() && shop->isRunning("OnBackPress")) {
    closePopup(object());
    co_return;
  }
  // The shop's way back closes the note and returns where last_Screen says, or by the play mode: to the
  // level, thawed, or to the menus.
  s_menu_scroll::pop_up_Flag = true;
  shopContainer()->setActive(true);
  send(shopContainer(), "OnBackPress", object());
}

void s_destroyObject::load(const Fields& fields) { time = fields.get("time", time); }

void s_destroyObject::onEnable() {
  after(
      time, [this] { destroy(object()); }, "DisableObject");
}

void imagelocalization::load(const Fields& fields) {
  globalimageName = fields.get("globalimageName", globalimageName);
  isImageScale = fields.get("isImageScale", isImageScale);
}

void imagelocalization::onStart() {
  const auto sprite = owner().sprite();
  if (!sprite) return;
  if (SocialHandler::isLocalized && !SocialHandler::CountryCode.empty()) {
    sprite->show(globalimageName + "_" + SocialHandler::CountryCode);
    if (isImageScale) owner().setLocalScale(Vec3(kLocalizedScale));
  } else {
    sprite->show(globalimageName);
  }
}

REGISTER_COMPONENT(s_connectionError);
REGISTER_COMPONENT(s_destroyObject);
REGISTER_COMPONENT(imagelocalization);

}  // namespace game
