/*
 * Collects sightings of touching colliders in touches_ during a tick, then turns them into calls
 * to behaviours. Solid contacts come from BeginContact and from the world's list after the last
 * substep, trigger overlaps from a test after each substep. They all pass through note, which
 * gives a pair the same key whichever side saw it. deliver has to come last: it compares the
 * sorted touches with those of the tick before, tells both sides, and keeps the result for the
 * next tick.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <optional>

#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {

std::optional<b2Vec2> sharedPoint(const b2Fixture& first, const b2Fixture& second) {
  if (!b2TestOverlap(first.GetAABB(0), second.GetAABB(0))) return {};
  b2DistanceInput input;
  input.proxyA.Set(first.GetShape(), 0);
  input.proxyB.Set(second.GetShape(), 0);
  input.transformA = first.GetBody()->GetTransform();
  input.transformB = second.GetBody()->GetTransform();
  input.useRadii = true;
  // b2Distance starts from what the cache holds, so its count has to be zero.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  if (output.distance > 10 * b2_epsilon) return {};
  return output.pointA;
}

}  // namespace

// Box2D calls this before it solves the contact, so the velocities are those of the impact.
void ContactTracker::BeginContact(b2Contact* contact) { noteContact(*contact); }

// BeginContact comes only once per contact, so without this a lasting one would seem to end a tick
// later. One that begins and ends between substeps is known from BeginContact alone.
void ContactTracker::noteLastingContacts(b2World& world) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) noteContact(*contact);
  }
}

void ContactTracker::noteContact(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  b2Vec2 point = manifold.points[0];
  if (contact.GetManifold()->pointCount == 2) point = 0.5f * (point + manifold.points[1]);
  // Box2D's normal points from A to B. Turned round, it points at the first collider, as in
  // noteOverlaps.
  note(contact.GetFixtureA(), contact.GetFixtureB(), point, -fromBox2d(manifold.normal));
}

void ContactTracker::noteOverlaps(const ColliderProxy& trigger, const ContactFilter& filter) {
  for (b2Fixture* own : trigger.fixtures()) {
    forEachNear(own, [&](b2Fixture* other) {
      if (!filter.allowsOverlap(trigger, proxyOf<ColliderProxy>(other))) return;
      const std::optional<b2Vec2> point = sharedPoint(*own, *other);
      if (!point) return;
      b2Vec2 normal = own->GetAABB(0).GetCenter() - other->GetAABB(0).GetCenter();
      normal.Normalize();
      note(own, other, *point, fromBox2d(normal));
    });
  }
}

void ContactTracker::note(b2Fixture* first, b2Fixture* second, b2Vec2 point, Vec2 normal) {
  const auto& a = proxyOf<ColliderProxy>(first);
  const auto& b = proxyOf<ColliderProxy>(second);
  // Serials 9 and 4 come back as 4 and 9 with the normal reversed. The relative velocity is worked
  // out after the swap and needs no turning.
  if (a.collider().serial() > b.collider().serial()) return note(second, first, point, -normal);
  const b2Body& bodyA = *first->GetBody();
  const b2Body& bodyB = *second->GetBody();
  const bool trigger = a.isTrigger() || b.isTrigger();
  touches_.push_back({
      .key = {a.collider().serial(), b.collider().serial(), trigger},
      .order = touches_.size(),
      .first = {&a.collider(), &a.body().object()},
      .second = {&b.collider(), &b.body().object()},
      .point = fromBox2d(point),
      .normal = normal,
      .relativeVelocity = fromBox2d(bodyB.GetLinearVelocity() - bodyA.GetLinearVelocity()),
      .asleep = !trigger && !bodyA.IsAwake() && !bodyB.IsAwake(),
  });
}

void ContactTracker::deliver() {
  compareWithLastTick();
  std::vector<Touch> held;
  // The three lists point into touches_ and lastTouches_, so neither may change until the calls
  // are done. What is held gets copied, as lastTouches_ is about to be cleared.
  for (const Touch* touch : ended_) {
    if (heldByFreezing(*touch)) {
      held.push_back(*touch);
    } else if (touch->first.collider && touch->second.collider) {
      tell(*touch, Phase::End);
    }
  }
  for (const Touch* touch : begun_) tell(*touch, Phase::Begin);
  for (const Touch* touch : staying_) tell(*touch, Phase::Stay);

  lastTouches_.clear();
  // Both inputs are sorted by key, since ended_ was filled in that order, and share none. The
  // result is sorted as the next comparison needs it.
  std::ranges::merge(touches_, held, std::back_inserter(lastTouches_), {}, &Touch::key, &Touch::key);
  touches_.clear();
}

void ContactTracker::compareWithLastTick() {
  // Of each pair only the earliest sighting counts.
  std::ranges::sort(touches_, {}, [](const Touch& touch) { return std::tie(touch.key, touch.order); });
  // The earliest sighting has the velocity of the impact; a later one would have what the solver
  // left of it.
  touches_.erase(std::ranges::unique(touches_, {}, &Touch::key).begin(), touches_.end());

  begun_.clear();
  staying_.clear();
  ended_.clear();
  auto last = lastTouches_.begin();
  // Both lists are walked in step. With keys 1 and 3 last time and 2 and 3 now, 1 has ended, 2 has
  // begun and 3 stays.
  for (const Touch& touch : touches_) {
    while (last != lastTouches_.end() && last->key < touch.key) ended_.push_back(&*last++);
    if (last == lastTouches_.end() || last->key != touch.key) {
      begun_.push_back(&touch);
    } else {
      ++last;
      // A sleeping pair gets no Stay, but remains in touches_, so it neither ends nor begins again
      // on waking.
      if (!touch.asleep) staying_.push_back(&touch);
    }
  }
  while (last != lastTouches_.end()) ended_.push_back(&*last++);
  std::ranges::sort(begun_, {}, &Touch::order);
}

// Box2D forgets a contact when neither body is dynamic. Kept here, it does not begin again at the thaw.
bool ContactTracker::heldByFreezing(const Touch& touch) {
  if (touch.trigger()) return false;
  bool anyFrozen = false;
  for (const Side& side : {touch.first, touch.second}) {
    if (!side.collider || !side.collider->live()) return false;
    const Ref<Body> body = side.collider->body();
    if (!body || body->kinematic) continue;
    // A dynamic body that is not frozen would have kept the contact alive, so this end is real. A
    // frozen crate on scenery is held: the crate sets anyFrozen and the scenery is passed over.
    if (!body->frozen()) return false;
    anyFrozen = true;
  }
  return anyFrozen;
}

void ContactTracker::tell(const Touch& touch, Phase phase) {
  using Callback = void (Behaviour::*)(const Contact&);
  // Rows go by trigger(), columns by the order of Phase; the two must change together.
  static constexpr Callback kCallbacks[2][3] = {
      {&Behaviour::onContact, &Behaviour::onContactStay, &Behaviour::onContactEnd},
      {&Behaviour::onTriggerEnter, &Behaviour::onTriggerStay, &Behaviour::onTriggerExit}};
  const Callback callback = kCallbacks[touch.trigger()][static_cast<int>(phase)];

  Contact contact{.point = touch.point};
  const std::function<void(Behaviour&)> call = [&](Behaviour& behaviour) { (behaviour.*callback)(contact); };
  const auto tellSide = [&](const Side& own, const Side& other, float sign) {
    // A solid contact names the object that carries the body, a trigger the object of the collider
    // itself.
    contact.other = touch.trigger() || !other.bodyObject ? other.collider->object() : other.bodyObject;
    contact.otherCollider = other.collider;
    contact.ownCollider = own.collider;
    contact.normal = touch.normal * sign;
    contact.relativeVelocity = touch.relativeVelocity * sign;
    Object& object = own.collider->owner();
    Object* holder = own.bodyObject.pointer();
    if (object.active()) object.forEachBehaviour(call);
    // A collider on the body's own object has been told already.
    if (holder && holder != &object && holder->active()) holder->forEachBehaviour(call);
  };
  tellSide(touch.first, touch.second, 1);
  tellSide(touch.second, touch.first, -1);
}

}  // namespace engine
