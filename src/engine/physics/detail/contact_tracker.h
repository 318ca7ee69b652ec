#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/detail/contact_filter.h"

namespace engine {

// Gathers what touches during a tick, and tells the behaviours how that differs from the tick before.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void noteOverlaps(const ColliderProxy& trigger, const ContactFilter& filter);
  void noteLastingContacts(b2World& world);

  // Ends first, then beginnings in the order they happened, then what goes on.
  void deliver();

 private:
  enum class Phase { Begin, Stay, End };

  struct Side {
    Ref<Collider> collider;
    ObjectRef bodyObject;
  };

  // Two colliders, the older first, as the first sees it.
  struct Touch {
    std::tuple<uint64_t, uint64_t, bool> key;  // their serials, and whether one is a trigger
    std::size_t order;
    Side first;
    Side second;
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
    bool asleep;

    bool trigger() const { return std::get<bool>(key); }
  };

  void noteContact(b2Contact& contact);
  void note(b2Fixture* first, b2Fixture* second, b2Vec2 point, Vec2 normal);
  void compareWithLastTick();
  static bool heldByFreezing(const Touch& touch);
  static void tell(const Touch& touch, Phase phase);

  std::vector<Touch> touches_;
  std::vector<Touch> lastTouches_;  // sorted by key
  std::vector<const Touch*> begun_;
  std::vector<const Touch*> staying_;
  std::vector<const Touch*> ended_;
};

}  // namespace engine
