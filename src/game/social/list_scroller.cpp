/*
 * Passes a tap on a tagged row button to the owner of its list, and lifts any hold on scrolling
 * when a new range is set.
 */
#include "game/social/list_scroller.h"

namespace game {
namespace {

constexpr std::string_view kRowTag = "FB_container";
constexpr std::string_view kInboxPart = "FBEmail";

}  // namespace

REGISTER_COMPONENT(scroller_FB);

void scroller_FB::setPos1(float yVal) {
  ListScroller::setPos1(yVal);
  startTouch = true;
}

void scroller_FB::onTap(const Touch& touch) {
  const ObjectRef hit = pick(touch.point);
  // Taps beside a row button end here.
  if (!hit || hit->tag() != kRowTag) return;
  const ObjectRef owner = contains(hit->name(), kInboxPart) ? find("FB_EmailList") : sceneObject("menu");
  send(owner, "Facebook_Touch", hit->name());
}

}  // namespace game
