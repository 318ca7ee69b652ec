/*
 * Runs animators and idle motions in a ticking world and checks what they leave on their objects
 * at chosen ticks. Objects are built from markup, and CueCounter turns their messages into tick
 * numbers that the tests compare. The expected values rest on 60 ticks to a second, so a frame at
 * 10 fps lasts 6 ticks.
 */
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct CueCounter : Behaviour {
  std::vector<int64_t> ticks;
  CueCounter() {
    listen("cue", [this] { ticks.push_back(world().tickCount()); });
    // Starts another clip from within an event of the playing one.
    listen("next", [this] { owner().animator()->play(1); });
  }
};
REGISTER_COMPONENT(CueCounter);

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, FramesAndEventsFollowTheLoop) {
  addResource("sprites/flip.svg",
              R"(<svg><symbol id="f0" viewBox="0 0 1 1"/><symbol id="f1" viewBox="0 0 1 1"/>
                                          <symbol id="f2" viewBox="0 0 1 1"/></svg>)");
  struct Case {
    std::string loop, frames;
    std::vector<int64_t> cues;
  };
  for (const Case& expected :
       {Case{"once", "0122222", {1, 12}}, Case{"repeat", "0120120", {1, 12, 18, 30, 36}},
        Case{"ping-pong", "0122100", {1, 12, 24, 36}}}) {
    const ObjectRef object = make(fmt::format(R"(<Object><Sprite name="f2"/><CueCounter/><Animator play="0">
      <Clip frames="f0 f1 f2" fps="10" loop="{}"><Event time="0" message="cue"/><Event frame="2" message="cue"/></Clip>
      </Animator></Object>)",
                                              expected.loop));
    const int64_t start = world().tickCount();
    std::string frames;
    for (int frame = 0; frame < 7; ++frame) {
      // Samples fall at ticks 3, 9, 15 and so on, in the middle of each 6-tick frame, away from
      // the changes. In ping-pong, tick 21 mirrors to 36 - 21 = 15 and shows f2 again.
      tick(frame == 0 ? 3 : 6);
      frames += object->sprite()->imageName().back();
    }
    auto cues = object->get<CueCounter>()->ticks;
    for (int64_t& cue : cues) cue -= start;
    EXPECT_EQ(frames, expected.frames) << expected.loop;
    EXPECT_EQ(cues, expected.cues) << expected.loop;
  }
}

TEST_F(AnimatorTest, TracksDriveDescendantsAndARestartDoesNotDrift) {
  const ObjectRef object = make(R"(<Object at="5 0"><Object name="wheel"/><Animator play="roll" speed="2">
    <Clip name="roll" loop="repeat"><Track path="wheel" property="angle" keys="0:0 2:-360"/>
      <Track property="x" keys="0:0 1:2 2:0" relative="true"/></Clip></Animator></Object>)");
  for (int round = 0; round < 2; ++round) {
    runFor(1.25);
    // At speed 2, 1.25 s is clip time 2.5, which wraps to 0.5: a quarter of -360 is -90, or 270,
    // and x is 5 + 1. The second round would reach 7 if the offset built on the x left by the
    // first.
    EXPECT_NEAR(object->child("wheel")->localRotation().z, 270, 0.01);
    EXPECT_NEAR(object->position().x, 6, 1e-3);
    object->setActive(false);
    object->setActive(true);
  }
}

TEST_F(AnimatorTest, OnlyAClipThatIsLeftToEndCompletes) {
  const ObjectRef object = make(R"(<Object><CueCounter/><Animator play="0">
    <Clip><Event time="0.5" message="next"/></Clip><Clip length="0.5"/></Animator></Object>)");
  std::vector<int64_t> completions;
  object->animator()->completed.subscribe(object.pointer(),
                                          [&] { completions.push_back(world().tickCount()); });
  runFor(2);
  // The event at tick 30 replaces the first clip, which therefore does not complete; the second
  // ends 30 ticks later.
  EXPECT_THAT(completions, ElementsAre(60));
  EXPECT_EQ(object->animator()->clipIndex(), 1);
  EXPECT_FALSE(object->animator()->playing());
}

TEST_F(AnimatorTest, MistakesAreReported) {
  make(R"(<Object><Animator play="absent"/></Object>)");
  make(R"(<Object><Animator><Clip><Track property="x" keys="0:0 1"/></Clip></Animator></Object>)");
  make("<Object><Animator/></Object>")->animator()->play("unknown");
  EXPECT_THAT(takeProblems(),
              ElementsAre(HasSubstr("absent"), HasSubstr("time:value"), HasSubstr("unknown")));
}

TEST_F(AnimatorTest, IdleMotionsKeepWhatCodeAndTweensDoMeanwhile) {
  const ObjectRef object = make(R"(<Object><Sprite/><Spin speed="-90"/><Bob by="0 1" time="2"/>
    <Pulse by="0.5" time="2"/><Blink low="0" time="2"/><Lifetime seconds="4"/></Object>)");
  runFor(1);
  EXPECT_NEAR(object->rotation().z, 270, 0.01);
  EXPECT_NEAR(object->localScale().x, 1.5, 1e-3);
  EXPECT_NEAR(object->sprite()->shownColor().a, 0, 1e-3);

  object->setY(object->position().y + 10);
  punchScale(object, {0.8f, -0.8f, 0});
  fadeTo(object, 0.5f);
  runFor(1.7);
  object->setActive(false);
  // Switching off takes the bob's offset away but keeps the 10 added by code.
  EXPECT_NEAR(object->position().y, 10, 1e-3);
  EXPECT_NEAR(object->localScale().x, 1, 1e-3);
  EXPECT_EQ(object->sprite()->shownColor().a, 0.5f);

  object->setActive(true);
  // Lifetime runs on from 1 + 1.7 s, so this makes 3.9 of its 4 seconds.
  runFor(1.2);
  EXPECT_TRUE(object);
  runFor(0.1);
  EXPECT_FALSE(object);
}

}  // namespace
