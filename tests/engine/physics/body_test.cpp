/*
 * Checks how bodies move, freeze, sleep and carry children, and that the simulation repeats itself
 * exactly. The body tests place objects in a running world and compare positions, velocities or
 * contact events after some ticks. The replay test builds a fresh world for each run, while the
 * history test reuses one world and asks whether earlier bodies leave a trace. Both compare
 * without tolerance, so a change in solving order or in the use of random numbers can break them.
 */
#include "physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using PhysicsBodyTest = PhysicsTest;

TEST_F(PhysicsBodyTest, AFrozenBodyStaysPutAndThawsAsItWas) {
  const ObjectRef ball = place("ball", {0, 0}, kBall);
  ball->body()->setVelocity({3, 0});
  ball->body()->setSpin(2);
  tick(5);
  const Vec2 point = ball->position();
  const Vec2 velocity = ball->body()->velocity();
  const float spin = ball->body()->spin();
  ball->body()->freeze();

  // Set 0.1 off centre, the hammer rolls off the ball instead of balancing, so it does not load
  // the ball when that thaws.
  const ObjectRef hammer = place("hammer", point + Vec2(0.1f, 1), R"(<Body mass="50"/><Circle/>)");
  const auto probe = hammer->add<ContactProbe>();
  // An impulse on a frozen body is dropped: the velocity after the thaw differs by only one tick
  // of gravity.
  ball->body()->addImpulse({9, 9});
  runFor(2);
  EXPECT_THAT(probe->events, testing::Contains("hit ball"));
  EXPECT_EQ(Vec2(ball->position()), point);

  ball->body()->thaw();
  tick();
  EXPECT_NEAR(ball->body()->velocity().x, velocity.x, 1e-4f);
  EXPECT_NEAR(ball->body()->velocity().y, velocity.y - kGravity * kTickSeconds, 1e-4f);
  EXPECT_NEAR(ball->body()->spin(), spin, 0.01f);
}

TEST_F(PhysicsBodyTest, FreezingDoesNotRepeatAContact) {
  makeFloor();
  const ObjectRef ball = place("ball", {0, 0.3f}, kBall);
  const auto probe = ball->add<ContactProbe>();
  tick(20);
  ball->body()->freeze();
  tick(5);
  ball->body()->thaw();
  tick(5);
  EXPECT_THAT(probe->events, ElementsAre("hit floor"));
}

TEST_F(PhysicsBodyTest, MassOutlivesTheColliderAndTheColliderOutlivesTheBody) {
  const ObjectRef ghost = place("ghost", {9, 0}, R"(<Body mass="4" kinematic="true"/><Circle/>)");
  const ObjectRef ledge = place("ledge", {0, 0}, R"(<Body/><Box size="2 1"/>)");
  const ObjectRef ball = place("ball", {0, 2}, kBall);
  tick();
  destroy(ghost->collider());
  destroy(ledge->body());
  tick();
  // Impulse and force each add 4 / 4 = 1 to the speed, the force because it lasts one tick, which
  // makes 2. The impulse counts although the body is still kinematic when it comes.
  ghost->body()->addImpulse({4, 0});
  ghost->body()->kinematic = false;
  ghost->body()->addForce({4 / kTickSeconds, 0});
  runFor(1);
  EXPECT_NEAR(ghost->body()->velocity().x, 2, 1e-3f);
  EXPECT_NEAR(ghost->body()->velocity().y, -kGravity, 0.01f);
  // The ledge lost its body and stays as scenery: its top at 0.5 plus the ball's radius of 0.25.
  EXPECT_NEAR(ball->position().y, 0.75f, 0.03f);
}

TEST_F(PhysicsBodyTest, SceneryPushesWhenItGlidesButNotWhenItJumps) {
  const ObjectRef arm = place("arm", {0, 0}, R"(<Object name="paddle"><Box size="0.2 2"/></Object>)");
  const ObjectRef ball = place("ball", {1, 0}, kFloatingBall);
  tick();
  for (const float x : {2.0f, 0.0f}) {
    // Each jump of 2 units carries the paddle over the ball at 1 in a single tick, so it gives no
    // push.
    arm->setX(x);
    tick(3);
  }
  EXPECT_EQ(ball->body()->velocity(), Vec2(0));

  for (int step = 0; step < 20; ++step) {
    // A glide at 3 units a second, a speed the ball takes on when the paddle reaches it.
    arm->setX(arm->position().x + 3 * kTickSeconds);
    tick();
  }
  EXPECT_NEAR(ball->body()->velocity().x, 3, 0.1f);
}

TEST_F(PhysicsBodyTest, AMovingBodyCarriesKinematicChildrenAndLeavesDynamicOnes) {
  const ObjectRef carrier = place("carrier", {0, 0}, R"(<Body useGravity="false"/><Box size="1"/>
    <Object name="rider" at="-0.5 0"><Body kinematic="true"/><Box size="1"/></Object>)");
  const ObjectRef loose = place("loose", {0, 5}, kFloatingBall);
  const ObjectRef parent = place("parent", {0, 9}, kFloatingBall);  // younger than its child
  loose->setParent(parent);
  carrier->body()->setVelocity({1, 0});
  parent->body()->setVelocity({1, 0});
  parent->body()->setSpin(1);
  runFor(2);
  EXPECT_LT(distance(carrier, {2, 0}), 0.01f);
  EXPECT_LT(distance(carrier->child("rider"), {1.5f, 0}), 0.01f);
  // A dynamic child keeps its own place in the world although its parent has moved by 2 and
  // turned.
  EXPECT_LT(distance(loose, {0, 5}), 0.01f);
}

TEST_F(PhysicsBodyTest, ASleeperRestsUntilItIsTouched) {
  const ObjectRef sleeper = place("sleeper", {0, 0}, kBall);
  sleeper->body()->sleep();
  place("ball", {0, 3}, kBall);
  // Half a second is too short for the ball to fall to the sleeper, so nothing has woken it yet.
  runFor(0.5);
  EXPECT_EQ(sleeper->position().y, 0);
  runFor(1);
  EXPECT_LT(sleeper->position().y, -1);
}

// Drops a crate where the finger lands, spun at random, and takes every other one away again later.
class Dropper : public Behaviour {
 public:
  void onUpdate() override {
    const auto touch = input().touch(TouchPhase::Began);
    if (!touch) return;
    const ObjectRef crate = createObject(fmt::format("dropped {}", ++dropped_));
    crate->setXY(touch->point);
    crate->add<Collider>()->size = {0.6f, 0.6f};
    crate->add<Body>()->setSpin(randomFloat(-9, 9));
    if (dropped_ % 2 == 0) after(randomFloat(0.2f, 1), [crate] { destroy(crate); });
  }

 private:
  int dropped_ = 0;
};

// Two worlds, one after the other, so that no address or serial is the same.
TEST(PhysicsReplayTest, TheSameSeedAndInputGiveTheSameStateAndTheSameOrderOfContacts) {
  // The taps are copied since each run uses them up, from the last to the first: 900 at tick 0,
  // 700 at tick 20.
  const auto play = [](uint64_t seed, std::vector<float> tapsAcross) {
    World world({.seed = seed});
    const ObjectRef floor = createObject("floor");
    floor->add<Collider>()->size = {100, 1};
    floor->add<Dropper>();
    const auto probe = floor->add<ContactProbe>();
    for (int i = 0; i < 30; ++i) {
      const ObjectRef crate = createObject(std::to_string(i));
      crate->setXY({randomFloat(-3, 3), randomFloat(1, 9)});
      crate->add<Collider>()->size = {0.6f, 0.6f};
      crate->add<Body>()->setVelocity({randomFloat(-9, 9), 0});
    }
    for (int i = 0; i < 180; ++i) {
      if (i % 20 == 0 && !tapsAcross.empty()) {
        world.input.press({tapsAcross.back(), 100});
        world.input.release({tapsAcross.back(), 100});
        tapsAcross.pop_back();
      }
      world.tick();
    }
    std::vector<std::string> state = probe->events;
    for (const ObjectRef& object : activeObjects()) {
      // fmt prints the shortest text that reads back as the same float, so equal strings mean
      // equal values.
      state.push_back(fmt::format("{} {} {} {}", object->name(), object->position().x, object->position().y,
                                  object->rotation().z));
    }
    return state;
  };
  const std::vector<float> taps{400, 600, 640, 700, 900};
  EXPECT_EQ(play(7, taps), play(7, taps));
  // Guards the check above: equal states would mean little if neither the seed nor a tap moved by
  // 1 could change them.
  EXPECT_NE(play(7, taps), play(8, taps));
  EXPECT_NE(play(7, taps), play(7, {400, 600, 641, 700, 900}));
}

}  // namespace

namespace {

using engine::ObjectRef;
using engine::Vec2;

class PhysicsHistoryTest : public PhysicsTest {
 protected:
  // A heap that settles otherwise if its contacts are solved in another order; it is gone afterwards.
  std::vector<Vec2> settleAHeap() {
    std::vector<ObjectRef> heap;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 5; ++column) {
        // Columns 0.37 apart are closer than a ball's width of 0.5, so the pieces start overlapped
        // and push each other away.
        const Vec2 point{0.37f * static_cast<float>(column) + 0.11f * static_cast<float>(row),
                         0.3f + 0.6f * row};
        heap.push_back(place("piece", point, row % 2 ? R"(<Body/><Box size="0.4 0.3"/>)" : kBall));
      }
    }
    heap.front()->body()->setVelocity({6, 0});
    runFor(2);
    std::vector<Vec2> points;
    for (const ObjectRef& piece : heap) points.emplace_back(piece->position());
    // The positions are copied out before the pieces go, and the tick that follows leaves the
    // world ready for the next heap.
    for (const ObjectRef& piece : heap) engine::destroy(piece);
    tick();
    return points;
  }
};

// As one level follows another: what the last one had must not change how the next one plays.
TEST_F(PhysicsHistoryTest, AHeapSettlesTheSameAfterOtherBodiesCameAndWent) {
  makeFloor();
  const std::vector<Vec2> first = settleAHeap();

  std::vector<ObjectRef> others;
  for (int n = 0; n < 9; ++n) others.push_back(makeFigure({0.9f * static_cast<float>(n) - 4, 1.5f}));
  runFor(1);
  for (auto other = others.rbegin(); other != others.rend(); ++other) engine::destroy(*other);
  tick();

  EXPECT_EQ(settleAHeap(), first);
}

}  // namespace
