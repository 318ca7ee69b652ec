#include "game/contraptions/obstacle.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {

// A rubber pad or bumper. A limp zombie soaks up the bounce of a collider, so a trigger just outside the
// rubber turns the whole figure round at once.
class Bouncer : public Obstacle {
 public:
  void load(const Fields& fields) override { fields.read("round", round_); }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() != tags::kZombie) return;
    reward_.claim();

    const ObjectRef zombie = contact.other->root();
    const auto bodies = zombie->getAllInTree<Body>();
    const Vec2 outward = outwardAt(zombie->child("Chest")->position());
    const float approach = -glm::dot(meanVelocity(bodies), outward);
    if (approach < kSlowestBounce) return;

    for (const auto& body : bodies)
      body->setVelocity(body->velocity() + outward * approach * (1 + kSpeedKept));
    scr_MC_Play::playCommonSounds(CommonSound::ZombieCollide, 1);
    child("rubber")->animator()->play("squash");
  }

 private:
  static constexpr float kSpeedKept = 0.9f;
  static constexpr float kSlowestBounce = 1;

  static Vec2 meanVelocity(const std::vector<Ref<Body>>& bodies) {
    Vec2 momentum{0};
    float mass = 0;
    for (const auto& body : bodies) {
      momentum += body->velocity() * body->mass;
      mass += body->mass;
    }
    return momentum / mass;
  }

  Vec2 outwardAt(Vec2 place) const {
    const Vec2 toward = round_ ? place : owner().frame().point({0, 1});
    return glm::normalize(toward - Vec2(position()));
  }

  bool round_ = false;  // otherwise it throws along its own up
};

REGISTER_COMPONENT(Bouncer);

}  // namespace game
