#include "game/shell/screen_fitting.h"

#include "game/shell/play_scene.h"

namespace game {

REGISTER_COMPONENT(PixelManager);
REGISTER_COMPONENT(PixelSetter);
REGISTER_COMPONENT(BGPositionSetter);

Vec3 PixelManager::ScreenToWorldPoint(Vec2 screenPoint) {
  const Vec2 corner = Vec2(WidthBaseValue, HeightBaseValue) + Camera::kCentre;
  const Vec2 size(WidthTotalBaseValue, HeightTotalBaseValue);
  return {corner + size * screenPoint / camera().screenSize(), Camera::kZ};
}

void PixelManager::onEnable() {
  s_scene2::callinitPixelmanager.subscribe(this, [this] { start(initPixelManager()); });
}

void PixelManager::onDisable() { s_scene2::callinitPixelmanager.unsubscribe(this); }

// The camera is never narrower than 3:2, whatever the shape of the window, so the factor is at least 1.
Routine PixelManager::initPixelManager() {
  co_await seconds(0.1);
  PixelMultiplier = camera().aspect() / Camera::kNarrowestAspect;
  const Vec2 size = camera().view().size();
  WidthBaseValue = -size.x / 2;
  WidthTotalBaseValue = size.x;
  HeightBaseValue = -size.y / 2;
  HeightTotalBaseValue = size.y;
}

void PixelSetter::load(const Fields& fields) {
  if (fields.has("position")) designPosition_ = fields.require<Vec3>("position");
}

// Placed once the factor is known, while the load screen still covers the map, so that the spread is not
// seen to jump; and again 1.5 s on, as before.
void PixelSetter::onEnable() {
  constexpr float kFactorKnown = 0.25f;  // the fitting takes 0.1 s, or 0.2 s when it turns the screen
  s_scene2::callinitPixelmanager.subscribe(this, [this] {
    after(kFactorKnown, [this] { place(); });
    after(1.5, [this] { place(); });
  });
}

void PixelSetter::onDisable() { s_scene2::callinitPixelmanager.unsubscribe(this); }

void PixelSetter::place() {
  if (!designPosition_) designPosition_ = position();
  owner().setPosition(*designPosition_ * Vec3(PixelManager::PixelMultiplier, 1, 1));
}

void BGPositionSetter::onStart() {
  constexpr float kBackgroundWidth = 22.67f;
  owner().setPosition({(kBackgroundWidth - camera().aspect() * 10) / 2, Camera::kCentre.y, 0});
}

}  // namespace game
