/*
 * Checks when contacts and triggers are reported, to whom and with what values, and when objects
 * pass through one another. A ContactProbe on an object records its events as text, such as "hit
 * wall" or "exit ball", and can run a reaction during the report. Several tests compare the whole
 * list, in which a repeated or missing event shows at once.
 */
#include "physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsContactTest = PhysicsTest;

TEST_F(PhysicsContactTest, BothSidesLearnOfTheImpactOnceAndSoDoesTheCollidersBody) {
  const auto wall = place("wall", {2, 0}, R"(<Box size="1 4"/>)")->add<ContactProbe>();
  const ObjectRef cart = place(
      "cart", {0, 0}, R"(<Body useGravity="false"/><Object name="nose"><Capsule size="1 0.4"/></Object>)");
  const auto whole = cart->add<ContactProbe>();
  const auto nose = cart->child("nose")->add<ContactProbe>();
  cart->body()->setVelocity({10, 0});
  runFor(0.3);

  // The wall hears of the body's object, "cart", and not of its child "nose".
  EXPECT_THAT(wall->events, ElementsAre("hit cart"));
  EXPECT_THAT(nose->events, ElementsAre("hit wall"));
  ASSERT_THAT(whole->events, ElementsAre("hit wall"));
  const Contact& contact = whole->contacts[0];
  EXPECT_EQ(contact.ownCollider, cart->child("nose")->collider());
  EXPECT_NEAR(contact.point.x, 1.5f, 0.05f);
  // The normal points from the other object to the own one, and the relative velocity is the
  // other's minus the own: 0 - 10 for the cart and the reverse for the wall.
  EXPECT_NEAR(contact.normal.x, -1, 0.01f);
  EXPECT_NEAR(contact.relativeVelocity.x, -10, 0.01f);
  EXPECT_NEAR(wall->contacts[0].relativeVelocity.x, 10, 0.01f);
  EXPECT_GT(whole->stays, 0);

  cart->body()->setVelocity({-5, 0});
  tick(5);
  EXPECT_THAT(whole->events, ElementsAre("hit wall", "part wall"));
}

TEST_F(PhysicsContactTest, HandlersMayDestroyOrDeactivateWhatTheyTouch) {
  const auto saw = makeFloor()->add<ContactProbe>();
  saw->react = [](const Contact& contact) {
    contact.other->name() == "hidden" ? contact.other->setActive(false) : destroy(contact.other);
    // The floor loses its collider at the first landing, yet the second ball, which lands in the
    // same tick, is still reported; the late one falls through.
    destroy(contact.ownCollider);
  };
  const ObjectRef hidden = place("hidden", {-1, 1}, kBall);
  const ObjectRef doomed = place("doomed", {1, 1}, kBall);
  bool doomedWasTold = false;
  doomed->add<ContactProbe>()->react = [&](const Contact&) { doomedWasTold = true; };
  const ObjectRef late = place("late", {3, 3}, kBall);
  runFor(1.5);

  EXPECT_THAT(saw->events, testing::UnorderedElementsAre("hit hidden", "hit doomed"));
  EXPECT_TRUE(doomedWasTold);
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(hidden->active());
  EXPECT_LT(late->position().y, -2);
}

TEST_F(PhysicsContactTest, NothingPassesAThinWallUnnoticedAtSixtyUnitsASecond) {
  const std::pair<const char*, const char*> walls[] = {
      {R"(<Box size="0.1 4"/>)", "hit shot"},
      {R"(<Body kinematic="true"/><Box size="0.1 4"/>)", "hit shot"},
      {R"(<Body mass="50" useGravity="false"/><Box size="0.1 4"/>)", "hit shot"},
      {R"(<Box size="0.1 4" trigger="true"/>)", "enter shot"}};
  for (const auto& [components, event] : walls) {
    // At 1 unit a tick the shot could step over a wall 0.1 thick; starts 0.13 apart vary where its
    // steps fall.
    for (float start = -3; start < -2; start += 0.13f) {
      SCOPED_TRACE(fmt::format("{} from {}", components, start));
      const ObjectRef wall = place("wall", {0, 0}, components);
      const ObjectRef shot =
          place("shot", {start, 0}, R"(<Body useGravity="false"/><Circle radius="0.03"/>)");
      const auto probe = wall->add<ContactProbe>();
      shot->body()->setVelocity({60, 0});
      tick(8);
      ASSERT_FALSE(probe->events.empty());
      EXPECT_EQ(probe->events[0], event);
      // Only the trigger lets the shot through. The wall's current position is read because the
      // shot can push the one with a mass of 50.
      EXPECT_EQ(shot->position().x > wall->position().x, wall->collider()->role == Collider::Role::Trigger);
      destroy(wall);
      destroy(shot);
    }
  }
}

TEST_F(PhysicsContactTest, TriggersSeeWhatIsNotDynamicAndIgnoreRebuiltShapes) {
  const ObjectRef zone = place("zone", {0, 0}, R"(<Circle radius="1" trigger="true"/>)");
  const auto probe = zone->add<ContactProbe>();
  place("scenery", {0, 0}, R"(<Box size="1"/>)");
  const ObjectRef blade = place("blade", {-3, 0}, R"(<Body kinematic="true"/><Box size="0.5"/>)");
  for (int step = 0; step < 60; ++step) {
    blade->setX(blade->position().x + 0.1f);
    // Each new radius rebuilds the shape, which must not count as leaving and entering again. The
    // blade overlaps the zone for about 28 of the 60 steps.
    zone->collider()->radius += 0.005f;
    tick();
  }
  EXPECT_THAT(probe->events, ElementsAre("enter blade", "exit blade"));
  EXPECT_GT(probe->stays, 20);
}

TEST_F(PhysicsContactTest, DepthLayerAndRoleAreHeededWheneverTheyChange) {
  make(R"(<Object><IgnoreLayers pairs="8,9"/></Object>)");
  // The way that parts layers 0 and 8 must stay last: it holds for the rest of the test, and a
  // later ball on layer 8 would miss its floor.
  const std::function<void(ObjectRef)> ways[] = {
      [](ObjectRef floor) { floor->setZ(2.5f); }, [](ObjectRef floor) { floor->setLayer(9); },
      [](ObjectRef floor) { floor->collider()->role = Collider::Role::Tap; },
      [](ObjectRef) { world().physics().setLayersMeet(0, 8, false); }};
  for (const auto& letThrough : ways) {
    const ObjectRef floor = makeFloor();
    const ObjectRef ball = place("ball", {0, 0.5f}, kBall);
    ball->setLayer(8);
    runFor(2);  // long enough to fall asleep
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);
    letThrough(floor);
    runFor(1);
    EXPECT_LT(ball->position().y, -2);
    destroy(floor);
    destroy(ball);
  }

  const auto probe = place("zone", {0, 0}, R"(<Circle trigger="true"/>)")->add<ContactProbe>();
  const ObjectRef ball = place("ball", {0, 0}, kFloatingBall);
  ball->setZ(-5);
  tick(2);
  EXPECT_THAT(probe->events, IsEmpty());
  ball->setZ(-1);
  tick();
  // Layers 0 and 8 still do not meet, so the change parts the ball from the zone.
  ball->setLayer(8);
  tick();
  EXPECT_THAT(probe->events, ElementsAre("enter ball", "exit ball"));
}

TEST_F(PhysicsContactTest, ShapesFollowMirroringAndUnevenScale) {
  const ObjectRef ramp = make(R"(<Object rotation="0 180 0" scale="2 0.5">
    <Polygon points="0,0 2,0 2,2 0,2"/></Object>)");
  // The half turn mirrors x and the scale stretches it: the square from 0 to 2 becomes -4 to 0
  // across and 0 to 1 high.
  EXPECT_TRUE(ramp->collider()->contains({-3.9f, 0.9f}));
  EXPECT_FALSE(ramp->collider()->contains({0.5f, 0.5f}));
  const ObjectRef resting = place("resting", {-3, 2}, kBall);
  const ObjectRef falling = place("falling", {3, 2}, kBall);
  runFor(1.5);
  EXPECT_NEAR(resting->position().y, 1.25f, 0.03f);
  EXPECT_LT(falling->position().y, -2);

  // Halves the height until the shape is too thin to hold the ball, which then falls through.
  for (float scale = 0.5f; scale > 1e-5f; scale /= 2) {
    ramp->setLocalScale({2, scale, 1});
    tick();
  }
  runFor(1);
  EXPECT_LT(resting->position().y, -1);
}

TEST_F(PhysicsContactTest, AConcavePolygonIsRefused) {
  make(R"(<Object><Polygon points="0,0 2,0 2,2 1,0.5 0,2"/></Object>)");
  EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("convex")));
}

}  // namespace
