#include "game/social/list_scroller.h"

#include <cmath>

#include "game/powers/power_screen.h"

namespace game {
namespace {

constexpr std::string_view kRowTag = "FB_container";
constexpr std::string_view kInboxPart = "FBEmail";

// The older glide.
constexpr float kGlideDragGain = 0.8f;  // of the object's move, per pixel and second
constexpr double kLongTouch = 0.2;      // seconds; a longer touch does not glide
constexpr float kGlideBudget = 0.25f;   // ticks of glide per pixel swiped
constexpr float kGlideSpeed = 0.7f;     // units per tick at the start
constexpr float kGlideSlowing = 0.01f;  // per tick
constexpr float kGlideEnd = 20;         // the budget under which it no longer moves
constexpr float kStep = 0.2f;
constexpr double kStepInterval = 0.004;

}  // namespace

REGISTER_COMPONENT(scroller_FB);
REGISTER_COMPONENT(h_FB_Scroll);

void scroller_FB::setPos1(float yVal) {
  ListScroller::setPos1(yVal);
  startTouch = true;
}

void scroller_FB::onTap(const Touch& touch) {
  const ObjectRef hit = pick(touch.point);
  if (!hit || hit->tag() != kRowTag) return;
  const ObjectRef owner = contains(hit->name(), kInboxPart) ? find("FB_EmailList") : sceneObject("menu");
  send(owner, "Facebook_Touch", hit->name());
}

void h_FB_Scroll::onStart() {
  owner().setLocalPosition({owner().localPosition().x, 0, owner().localPosition().z});
}

bool h_FB_Scroll::mayMove(float move) const {
  const float y = position().y;
  return (y >= 0 && y <= max_drag) || (y < 0 && move > 0) || (y > max_drag && move < 0);
}

void h_FB_Scroll::onUpdate() {
  if (s_levelPower::levelPower_Active || drag_limit == kSwitchedOff) return;
  if (const std::optional<Touch>& touch = input().touch()) {
    if (touch->phase == TouchPhase::Began) {
      max_drag = std::abs(drag_limit);
      startPos = touch->screenPoint;
      startTime = gameTime();
    } else if (touch->phase == TouchPhase::Moved) {
      const float move = touch->screenDelta.y * kTickSeconds * kGlideDragGain;
      if (mayMove(move)) owner().setPosition(position() + Vec3{0, move, 0});
      if (gameTime() - startTime > kLongTouch) doSwipe = false;
    } else if (touch->phase == TouchPhase::Ended) {
      touchEnded(*touch);
    }
  }
  if (doSwipe) glide();
}

void h_FB_Scroll::touchEnded(const Touch& touch) {
  swipeDist = kGlideBudget * glm::distance(startPos, touch.screenPoint);
  const float rise = touch.screenPoint.y - startPos.y;
  swipeDirection = rise < 0 ? -1.f : 1.f;
  swipeSpeed = kGlideSpeed;
  if (gameTime() - startTime <= kLongTouch) {
    doSwipe = true;
    return;
  }
  if (position().y >= max_drag) start(stepDown(), "step");
  if (position().y < 0) start(stepUp(), "step");
}

void h_FB_Scroll::glide() {
  if (swipeDist > kGlideEnd) {
    const float move = swipeSpeed * swipeDirection;
    const float y = position().y;
    if ((y > 0 && y < max_drag) || (y <= 0 && move > 0) || (y >= max_drag && move < 0)) {
      owner().setPosition(position() + Vec3{0, move, 0});
    } else {
      doSwipe = false;
      start(y >= max_drag ? stepDown() : stepUp(), "step");
    }
  }
  swipeDist -= 1;
  if (swipeSpeed > 0) swipeSpeed -= kGlideSlowing;
  if (swipeDist == 0) doSwipe = false;
}

Routine h_FB_Scroll::stepDown() {
  while (position().y >= max_drag) {
    owner().setPosition(position() - Vec3{0, kStep, 0});
    co_await seconds(kStepInterval);
  }
}

Routine h_FB_Scroll::stepUp() {
  while (position().y <= 0) {
    owner().setPosition(position() + Vec3{0, kStep, 0});
    co_await seconds(kStepInterval);
  }
}

}  // namespace game
