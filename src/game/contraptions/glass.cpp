#include "game/contraptions/glass.h"

#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kBreakingImpact = 1;
constexpr double kShatterTime = 0.9;

}  // namespace

REGISTER_COMPONENT(scr_Glass);

// It counts a little late, like the other obstacles' sum at the win, which comes far later.
void scr_Glass::onStart() {
  after(0.3, [this] {
    owner().body()->drag = 1;
    owner().body()->angularDrag = 1;
    Obstacle::onStart();
  });
}

void scr_Glass::onContact(const Contact& contact) {
  if (contact.other->tag() == tags::kZombie) reward_.claim();
  if (impactOf(contact) > kBreakingImpact && !std::exchange(broken_, true)) start(shatter());
}

Routine scr_Glass::shatter() {
  const Ref<Body> body = owner().body();
  body->useGravity = true;
  body->kinematic = false;
  destroy(owner().collider());
  owner().audio()->play();
  owner().animator()->play(0);
  co_await seconds(kShatterTime);
  destroy(object());
  countGoal(keyContaining("GP_Glass"));
}

}  // namespace game
