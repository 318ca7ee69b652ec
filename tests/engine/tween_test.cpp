/*
 * Checks tweens by stepping a test world and comparing an object's position, turn, scale or colour
 * with values worked out by hand. Sixty ticks make a second, and a tween begun between ticks is
 * one step ahead of the tick count, so tick(29) shows a one-second tween halfway. The fixture's
 * box is the usual target; Slider adds a coroutine and a message listener, to compare a tween's
 * end with a wait's.
 */
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Slides for half a second, and notes where it is after waiting as long.
struct Slider : Behaviour {
  // The slide from 0 to 6 never passes through -1, so a routine that did not wake cannot look like
  // one that did.
  float xOnWaking = -1;
  int arrivals = 0;

  Slider() {
    listen("arrived", [this] { ++arrivals; });
  }
  Routine slide() {
    moveTo(object(), {.x = 6}, {.time = 0.5f, .ease = Ease::Linear, .completionMessage = "arrived"});
    co_await seconds(0.5);
    xOnWaking = position().x;
  }
};

class TweenTest : public WorldTest {
 protected:
  ObjectRef box = createObject("box");
};

// Neighbouring samples lie a thousandth apart and may differ by 0.02, which lets through a slope
// of 20 but not a jump. The loop stops at OutElastic, so a curve listed after it would need a new
// bound.
TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(eased(Ease(ease), step / 1000.0f), eased(Ease(ease), (step + 1) / 1000.0f), 0.02) << ease;
    }
  }
}

TEST_F(TweenTest, ArrivesBeforeAnEqualWaitEndsWhetherBegunInATickOrAfterIt) {
  const auto between = box->add<Slider>();
  const auto within = createObject("other")->add<Slider>();
  between->start(between->slide());
  within->after(0.1, [&] { within->start(within->slide()); });
  tick(6);
  // Six units in 30 ticks is 0.2 a tick: the slide begun during the sixth tick has already taken
  // one step by its end.
  EXPECT_FLOAT_EQ(within->position().x, 0.2f);
  runFor(1);
  for (const auto& slider : {between, within}) {
    EXPECT_EQ(slider->xOnWaking, 6);
    EXPECT_EQ(slider->arrivals, 1);
  }
}

TEST_F(TweenTest, OnlyATweenOnTheSameAxisReplacesAnotherAndNotBeforeItsDelayIsOver) {
  moveTo(box, {.x = 60}, {.ease = Ease::Linear, .onComplete = [] { FAIL() << "it was replaced"; }});
  moveTo(box, {.y = 5}, linear(1));
  moveTo(box, {.x = 0}, {.ease = Ease::Linear, .delay = 0.5f});
  tick(29);
  EXPECT_FLOAT_EQ(box->position().x, 30);
  box->setZ(-3);
  tick(30);
  // The delay takes 30 of the 60 steps, then x goes halfway from 30 to 0, while y finishes and z
  // keeps the outside change.
  EXPECT_EQ(box->position(), Vec3(15, 5, -3));
}

TEST_F(TweenTest, FromJumpsAtOnceAndRestsWhileInactiveOrPaused) {
  box->setX(2);
  moveFrom(box, {.x = 8}, {.ease = Ease::Linear, .delay = 0.5f});
  EXPECT_EQ(box->position().x, 8);
  tick(59);
  box->setActive(false);
  runFor(1);
  box->setActive(true);
  setTweensPaused(box, true);
  runFor(1);
  // Half a second of delay and half of the move lead from 8 to 5, and neither rest adds to that.
  EXPECT_FLOAT_EQ(box->position().x, 5);
  setTweensPaused(box, false);
  runFor(0.5);
  EXPECT_EQ(box->position().x, 2);
  EXPECT_FALSE(isTweening(box));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessTheTargetIsOutOfRange) {
  // From 350 to 30 is 40 degrees forward, so halfway is 370, or 10. A target of -300 is taken
  // literally: halfway is -150, read as 210.
  for (const auto& [from, to, halfway] :
       {std::array{350.f, 30.f, 10.f}, {30, 350, 10}, {0, -300, 210}, {0, 400, 200}}) {
    box->setAngle(from);
    rotateTo(box, {.z = to}, linear(1));
    tick(29);
    EXPECT_NEAR(box->rotation().z, halfway, 1e-3) << from << " to " << to;
  }
}

TEST_F(TweenTest, MoveByFollowsTheObjectsAxesAndKeepsAnOutsideMove) {
  box->setAngle(90);
  moveBy(box, {3, 0, 0}, {.loop = Loop::PingPong, .name = "patrol"});
  tick(20);
  box->setX(7);
  tick(39);
  // Turned by 90 degrees, the box's own x axis points along the world's y, so the tween leaves x
  // at 7.
  EXPECT_LT(glm::distance(box->position(), Vec3(7, 3, 0)), 1e-4);
  stopTweens(box, "another");
  tick(60);
  EXPECT_LT(glm::distance(box->position(), Vec3(7, 0, 0)), 1e-4);
  stopTweens(box, "patrol");
  EXPECT_FALSE(isTweening(box));
}

TEST_F(TweenTest, PunchesAndShakesLeaveNoTraceHoweverTheyEnd) {
  const Vec3 scale{0.7f, 1.3f, 5}, place{1.1f, 2.2f, 3.3f};
  box->setLocalScale(scale);
  box->setPosition(place);
  for (int tap = 0; tap < 5; ++tap) {
    punchScale(box, {0.8f, -0.8f, 0});
    shakePosition(box, {1, 1, 0});
    tick(3);
    // Were each punch to take the already squashed scale as its rest, the ratio would sink from
    // tap to tap.
    EXPECT_THAT(box->localScale().y / scale.y, testing::AllOf(testing::Gt(0.7f), testing::Lt(0.9f)));
    EXPECT_NE(box->position(), place);
    if (tap == 2) stopTweens(box);
  }
  runFor(1);
  // Compared exactly, so even a rounding error left by the offsets would fail.
  EXPECT_EQ(box->localScale(), scale);
  EXPECT_EQ(box->position(), place);
}

TEST_F(TweenTest, AButtonPunchedWhileGrowingStillReachesItsSize) {
  scaleFrom(box, {0, 0}, linear(0.5f));
  tick(10);
  punchScale(box, {0.8f, -0.8f, 0});
  runFor(2);
  EXPECT_EQ(box->localScale(), Vec3(1));
}

TEST_F(TweenTest, AnInstantFadeEndsARunningOneAndReachesDescendants) {
  const auto sprite = createObject("child", box)->add<Sprite>();
  sprite->color = {1, 0, 0, 1};
  fadeTo(box, 0, linear(1));
  tick(29);
  EXPECT_EQ(sprite->color, Color(1, 0, 0, 0.5f));
  fadeTo(box, 0.75f, {.time = 0});
  EXPECT_EQ(sprite->color.a, 0.75f);
  runFor(1);
  EXPECT_EQ(sprite->color.a, 0.75f);
}

TEST_F(TweenTest, CallbacksMayStartStopDestroyAndFail) {
  const ObjectRef stopped = createObject("stopped"), doomed = createObject("doomed");
  const auto wreakHavoc = [&] {
    stopTweens(box);
    stopTweens(stopped);
    destroy(doomed);
    // Begun inside a completion callback, in numbers likely to upset a list being walked at the
    // time.
    for (int i = 0; i < 100; ++i) moveTo(box, {.y = 4}, linear(0.1f));
    throw Error("havoc");
  };
  moveTo(box, {.x = 1}, {.time = 0.1f, .loop = Loop::Repeat, .onComplete = wreakHavoc});
  moveTo(stopped, {.x = 1}, {.time = 0.1f, .onComplete = [] { FAIL() << "it was stopped"; }});
  moveTo(doomed, {.x = 1});
  moveFrom({}, {.x = 1});
  runFor(1);
  EXPECT_EQ(box->position(), Vec3(1, 4, 0));
  // Just one problem: stopping the box ends its repeat after the first round, and the move of a
  // null object reports nothing.
  EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("havoc")));
}

TEST_F(TweenTest, ADampedStepIsOneTickOfASpringFromRest) {
  box->setPosition({0, 0, -2});
  dampMoveStep(box, {.x = 100}, 0.5f);
  // A critically damped spring of rate 2 / 0.5 = 4 covers 100 - 100 * (1 + 4/60) * exp(-4/60) =
  // 0.2126 in one tick.
  EXPECT_LT(glm::distance(box->position(), Vec3(0.2126f, 0, -2)), 1e-3);
}

}  // namespace
