/*
 * Tests the life of objects and behaviours: start, update, routines, messages, templates, view
 * events and input. The helper behaviours write what happens to them into diary, which the whole
 * file shares, and a test compares the entries, in order, after running some ticks. takeDiary
 * hands the entries over and empties the list, so a second look shows just what came since.
 * started brings a Diarist past its start at the cost of one tick, which the tick numbers expected
 * below include.
 */
#include "support/world_test.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> diary;
std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

struct Diarist : Behaviour {
  std::string word;

  Diarist() {
    // Set up in the constructor and not in onStart, as messages must reach a behaviour that has
    // not started yet. Sending "later" runs noteAfter as a routine of that name, which stop can
    // then end.
    listen("note", &Diarist::note);
    listen("later", &Diarist::noteAfter);
  }
  void note(const std::string& what) { diary.push_back(word + what); }
  Routine noteAfter(float delay) {
    co_await seconds(delay);
    note(fmt::format(" woke {}", world().tickCount()));
  }
  void load(const Fields& fields) override { fields.read("word", word); }
  void onStart() override { note(" start"); }
  void onDestroy() override { note(" destroy"); }
};
REGISTER_COMPONENT(Diarist);

struct Counter : Behaviour {
  int updates = 0;
  void onUpdate() override { ++updates; }
};

// Notes each frame callback, and may do one thing in its first.
struct Ticker : Behaviour {
  std::string word;
  std::function<void()> once;
  void onUpdate() override {
    diary.push_back(fmt::format("{} {}", word, world().tickCount()));
    // Emptied before it is called, so it runs once although onUpdate comes back in later ticks.
    if (once) std::exchange(once, {})();
  }
};

struct Lookout : Behaviour {
  void onEnteredView() override { diary.push_back("in"); }
  void onLeftView() override { diary.push_back("out"); }
};

class SceneTest : public WorldTest {
 protected:
  SceneTest() { diary.clear(); }

  Ref<Diarist> started(const std::string& word) {
    const auto diarist = createObject(word)->add<Diarist>();
    diarist->word = word;
    tick();
    diary.clear();
    return diarist;
  }
};

TEST_F(SceneTest, RemovalsFinishBeforeStartsWhichComeBeforeTheNextTicksWaits) {
  const auto old = started("old");
  const auto host = started("host");
  host->start([&]() -> Routine {
    co_await nextTick();
    createObject("new")->add<Diarist>()->word = "new";
    // The object outlives the call, so old can still write below, and asking twice gives one
    // destroy entry. The new behaviour's start comes after that removal but within the same tick.
    destroy(old->object());
    destroy(old->object());
    old->note(" still here");
    co_await nextTick();
    host->note(" goes on");
  });
  tick(2);
  EXPECT_THAT(takeDiary(), ElementsAre("old still here", "old destroy", "new start", "host goes on"));
}

TEST_F(SceneTest, BehaviourRemovedBeforeItsStartNeverStarts) {
  destroy(createObject("a")->add<Diarist>());
  tick();
  EXPECT_THAT(takeDiary(), ElementsAre(" destroy"));
}

TEST_F(SceneTest, DeadHandleStaysDeadWhenItsSlotIsReusedAndEndsOnlyItsRoutine) {
  const auto host = started("host");
  const ObjectRef gone = createObject("gone");
  destroy(gone);
  tick();
  createObject("successor");
  EXPECT_FALSE(gone);
  // The lambda fails on the dead handle, which ends its own routine and is reported. The wait
  // started next on the same host still wakes.
  host->after(0, [&] { gone->setName("x"); });
  host->start(host->noteAfter(0));
  tick();
  EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("Error : "), HasSubstr("destroyed"))));
  EXPECT_THAT(takeDiary(), ElementsAre(HasSubstr("host woke")));
}

TEST_F(SceneTest, RefsAreEqualWhenMadeForTheSameEntityGoneOrNot) {
  const ObjectRef a = createObject("a"), b = createObject("b");
  const ObjectRef alsoA = a;
  destroy(a);
  destroy(b);
  tick();
  // Once gone, both compare equal to nullptr and yet not to one another, so equality of refs is
  // not transitive.
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == alsoA);
  EXPECT_TRUE(a == nullptr && ObjectRef() == nullptr);
}

TEST_F(SceneTest, AFailureInANestedRoutineEndsOnlyTheRoutinesThatDoNotCatchIt) {
  const auto host = started("host");
  const auto failing = []() -> Routine {
    co_await nextTick();
    throw Error("inner fails");
  };
  host->start([&]() -> Routine {
    try {
      co_await failing();
    } catch (const Error&) {
      host->note(" caught");
    }
    // This time nothing catches the error, so it ends the outer routine and reaches the problem
    // list. The one caught above leaves no entry there.
    co_await failing();
    host->note(" not reached");
  });
  host->start(host->noteAfter(0.5f));
  runFor(1);
  EXPECT_THAT(takeDiary(), ElementsAre("host caught", HasSubstr("host woke")));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Error : inner fails")));
}

TEST_F(SceneTest, RoutinesResumeInOrderOfDueTime) {
  const auto a = started("a"), b = started("b"), c = started("c");
  a->start(a->noteAfter(0.1f));
  b->start(b->noteAfter(0.09f));
  c->start(c->noteAfter(0.1f));
  c->start(c->noteAfter(0));
  tick(10);
  // Three calls of started leave the count at 3. A wait of 0 ends in the next tick, 4. At 60 ticks
  // a second 0.1 is 6 ticks and 0.09 is 5.4, so both end in tick 9, where b goes first because it
  // was due earlier, and a before c because it was started earlier.
  EXPECT_THAT(takeDiary(), ElementsAre("c woke 4", "b woke 9", "a woke 9", "c woke 9"));
}

TEST_F(SceneTest, StopByNameEndsEveryRunOfThatNameAlsoInsideAnAwaitedRoutine) {
  const auto a = started("a");
  send(a->object(), "later", 1);
  a->start([&]() -> Routine { co_await a->noteAfter(1); }, "later");
  // Awaits the same noteAfter but has no name of its own, so the stop passes it by. Half a second
  // is 30 ticks, which takes it from tick 1 to 31.
  a->start([&]() -> Routine {
    co_await a->noteAfter(0.5f);
    a->note(" after");
  });
  a->stop("later");
  runFor(2);
  EXPECT_THAT(takeDiary(), ElementsAre("a woke 31", "a after"));
}

TEST_F(SceneTest, RoutineHostedElsewhereEndsWithTheBehaviourItBelongsTo) {
  const auto host = started("host"), subject = started("subject");
  // The routine is run by host but is a member of subject, so it has to end with subject;
  // otherwise it would wake with a dangling this.
  host->start(subject->noteAfter(1));
  destroy(subject);
  runFor(2);
  EXPECT_THAT(takeDiary(), ElementsAre("subject destroy"));
}

TEST_F(SceneTest, DisablingStopsOnlyUpdatesAndDeactivatingEndsRoutinesToo) {
  const auto a = started("a");
  const auto counter = a->object()->add<Counter>();
  int calls = 0;
  counter->every(kTickSeconds, [&] { ++calls; });
  tick(2);
  counter->setEnabled(false);
  tick(2);
  // The timer goes on through the two disabled ticks, 2 + 2 = 4, while updates stay at 2.
  // Deactivation below ends it for good, so calls are still 4 after the object is back, and
  // updates climb to 4.
  EXPECT_EQ(std::pair(counter->updates, calls), std::pair(2, 4));

  counter->setEnabled(true);
  a->object()->setActive(false);
  EXPECT_FALSE(find("a"));
  a->object()->setActive(true);
  tick(2);
  EXPECT_EQ(std::pair(counter->updates, calls), std::pair(4, 4));
}

TEST_F(SceneTest, ARoutineStartedOnAnInactiveObjectDoesNotBeginAndTheDropIsLogged) {
  const auto host = started("host");
  host->object()->setActive(false);
  testing::internal::CaptureStderr();
  host->start(host->noteAfter(0), "wake");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("\"wake\" on the inactive host does not begin"));
  host->object()->setActive(true);
  tick(2);
  EXPECT_THAT(takeDiary(), IsEmpty());
}

TEST_F(SceneTest, FrameCallbacksRunInCreationOrderAndOneEnabledInATickFirstRunsInTheNext) {
  const ObjectRef older = createObject("older"), younger = createObject("younger");
  older->setParent(younger);  // the tree's order is not the creation order
  const auto ticker = [](ObjectRef object, const char* word) {
    const auto made = object->add<Ticker>();
    made->word = word;
    return made;
  };
  ticker(older, "a");
  const auto b = ticker(younger, "b");
  const auto c = ticker(older, "c");
  const auto late = ticker(younger, "late");
  late->setEnabled(false);
  b->once = [&] { late->setEnabled(true); };
  c->once = [&] { destroy(b); };
  tick(3);
  // The tickers run in the order they were added, across both objects. In tick 1, b enables late,
  // which has to wait for tick 2, and c removes b after b has had its turn, so tick 2 has a, c and
  // late.
  EXPECT_THAT(takeDiary(), ElementsAre("a 1", "b 1", "c 1", "a 2", "c 2", "late 2", "a 3", "c 3", "late 3"));
}

TEST_F(SceneTest, ActivationSwitchesOneObjectOrAWholeTreeAndOnlyPathLookupsSeeTheInactive) {
  const ObjectRef root = make(R"(<Object><Object name="mid"><Object name="leaf"/></Object></Object>)");
  root->setName("root");
  const ObjectRef mid = root->child("mid"), leaf = root->child("mid/leaf");
  leaf->setActive(false);
  root->setActive(false);
  EXPECT_TRUE(!mid->active() && mid->activeSelf());
  root->setActive(true);
  EXPECT_TRUE(mid->active() && !leaf->active());

  EXPECT_FALSE(find("leaf"));
  EXPECT_EQ(find("root/mid/leaf"), leaf);
  EXPECT_EQ(root->child("mid/leaf"), leaf);
  EXPECT_EQ(findFromRoot("root/mid/leaf"), leaf);
  EXPECT_EQ(root->findDescendant("leaf"), leaf);

  root->setActiveWithDescendants(true);
  EXPECT_EQ(find("leaf"), leaf);
  root->setActiveWithDescendants(false);
  root->setActive(true);
  EXPECT_TRUE(root->active() && !mid->active() && !mid->activeSelf() && !leaf->activeSelf());
}

TEST_F(SceneTest, MessagesReachUnstartedAndDisabledBehavioursAndMissesAreReported) {
  const ObjectRef object = make(R"(<Object><Diarist word="a"/><Diarist word="b" enabled="false"/></Object>)");
  send(object, "note", "!");
  sendOptional(object, "unheard");
  EXPECT_THAT(takeDiary(), ElementsAre("a!", "b!"));
  EXPECT_THAT(takeProblems(), IsEmpty());
  send(object, "unheard");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("unheard")));
}

// A handler that listens anew for its own message replaces itself for the next time, not while it runs.
struct Relistener : Behaviour {
  Relistener() {
    // Forty characters are too long for the small buffer inside the string in common libraries, so
    // they lie on the heap. If the listen in turn destroyed this lambda while it ran, word would
    // refer to freed memory by the time substr reads it.
    listen("turn", [this, word = std::string(40, 'x')] { turn(word); });
  }
  void turn(const std::string& word) {
    listen("turn", [] { diary.push_back("second"); });
    diary.push_back(word.substr(0, 5));
  }
};

TEST_F(SceneTest, AHandlerThatListensAnewForItsMessageRunsOnToItsEnd) {
  const ObjectRef object = createObject("a");
  object->add<Relistener>();
  send(object, "turn");
  send(object, "turn");
  EXPECT_THAT(takeDiary(), ElementsAre("xxxxx", "second"));
}

TEST_F(SceneTest, MirroringFlipsXAndDepthAndReparentingKeepsTheWorldPose) {
  const ObjectRef root = make(R"(<Object at="1 0 -2" rotation="5 180 90" scale="2 2 7">
                                   <Object name="tip" at="0 1 -1" rotation="30"/></Object>)");
  const ObjectRef tip = root->child("tip");
  const Vec2 right = tip->right();
  // The tip's (0, 1) doubles to (0, 2), turns by 90 to (-2, 0) and is mirrored by the 180 to (2,
  // 0), which lands at x = 3. The mirroring flips its depth of -1 too, giving -2 + 1 = -1. The
  // depth scale of 7 and the tilt of 5 leave no mark.
  EXPECT_LT(glm::distance(tip->position(), Vec3(3, 0, -1)), 1e-4);
  tip->setParent({});
  EXPECT_LT(glm::distance(tip->position(), Vec3(3, 0, -1)), 1e-4);
  EXPECT_LT(glm::distance(tip->right(), right), 1e-4);
  root->setRotation({-10, 365, 0});
  EXPECT_EQ(root->rotation(), Vec3(350, 5, 0));
}

TEST_F(SceneTest, TemplatesExtendOneAnotherWithParameters) {
  // The braces end the name, so ${who}s reads who and adds an s. The value given by the extending
  // object replaces the default nobody, but does not pass down to own, which extends the same
  // template afresh and keeps the default.
  addResource("templates/Base.xml", R"(<Object tag="t"><Parameters who="nobody"/><Diarist word="$who"/>
      <Object name="kept" at="1 0"><Diarist word="${who}s"/></Object><Object name="dropped"/></Object>)");
  const ObjectRef object = make(R"(<Object extends="base" who="cat">
      <Object name="kept" at="2 0"/><Object name="dropped" remove="true"/><Object name="own" extends="BASE"/></Object>)");
  tick();
  EXPECT_THAT(takeDiary(), ElementsAre("cat start", "cats start", "nobody start", "nobodys start"));
  EXPECT_EQ(object->tag(), "t");
  EXPECT_EQ(object->childAt(0)->position().x, 2);
  EXPECT_FALSE(object->findChild("dropped"));
  EXPECT_EQ(instantiate("base")->name(), "Base(Clone)");
}

TEST_F(SceneTest, FaultyTemplatesNameTheirFileAndLine) {
  for (const auto& [xml, complaint] : std::map<std::string, std::string>{
           {"<Object>\n<Object></Objekt>", "mismatch"},
           {"<Object>\n<Dairist/></Object>", "Dairist"},
           {"<Object>\n<Diarist wrod='a'/></Object>", "wrod"},
           {"<Object>\n<Object at='1 x'/></Object>", "1 x"},
           {"<Object>\n<Object extends='nothing'/></Object>", "nothing"},
           {"<Object>\n<Sprite name='no-such-picture'/></Object>", "no-such-picture"}}) {
    make(xml);
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr(".xml:2"), HasSubstr(complaint))));
  }
}

TEST_F(SceneTest, PoolNumbersAreFreeAgainAfterADestroyAndCopiesKeepTheirLooks) {
  addResource("templates/pool/puff.xml", R"(<Object><Sprite name="dot"/><Diarist word="w"/></Object>)");
  const ObjectRef first = takeFromPool("puff"), second = takeFromPool("puff");
  EXPECT_EQ(second->name(), "puff(Clone)1");
  destroy(first);
  // The number comes free when the removal is carried out, which takes this tick. The next puff is
  // then given 0 again, while second still holds 1.
  tick();
  EXPECT_EQ(takeFromPool("puff")->name(), "puff(Clone)0");

  second->sprite()->show("glow");
  const ObjectRef copy = duplicate(second);
  EXPECT_EQ(copy->sprite()->imageName(), "glow");
  EXPECT_EQ(copy->get<Diarist>()->word, "w");
}

TEST_F(SceneTest, ReplacingScenesSparesOnlyMarkedObjects) {
  addResource("templates/scenes/first.xml", R"(<Scene><Object name="fresh"/></Scene>)");
  createObject("kept")->surviveSceneChanges();
  createObject("lost");
  replaceScenes("first");
  tick();
  EXPECT_TRUE(find("kept") && find("fresh") && !find("lost"));
}

TEST_F(SceneTest, ViewEventsFireOnCrossingTheEdgeOnlyAlsoWhenDisabledButNotWhenInactive) {
  const ObjectRef object = make(R"(<Object at="30 0"><Sprite name="dot"/></Object>)");
  const auto lookout = object->add<Lookout>();
  // The object begins out of view, which makes no entry. The steps from 30 to 0 and from 1 to 30
  // cross the edge; the others do not.
  for (const float x : {30, 0, 1, 30, 40}) {
    object->setX(x);
    tick();
  }
  EXPECT_THAT(takeDiary(), ElementsAre("in", "out"));
  lookout->setEnabled(false);
  object->setX(0);
  tick();
  object->setActive(false);
  object->setX(30);
  tick();
  EXPECT_THAT(takeDiary(), ElementsAre("in"));
  object->setActive(true);
  tick();
  EXPECT_THAT(takeDiary(), ElementsAre("out"));
}

TEST_F(SceneTest, TapHitsTheNearestLiveColliderWithinItsRayAndClip) {
  const ObjectRef all = make(R"(<Object>
      <Object name="far" at="0 0 0"><Tap size="4"/></Object>
      <Object name="near" at="0 0 -5"><Tap size="2"/></Object>
      <Object name="off" at="0 0 -9"><Tap size="9" enabled="false"/></Object>
      <Object><ClipRegion size="1" offset="0 3"/><Object name="clipped" at="0 0 -8"><Tap size="9"/></Object></Object>
    </Object>)");
  // A reach of 10 gets to near at z = -5 but not to far at z = 0, and off, nearer than both, is
  // disabled. The region around (0, 3) is 1 wide, so clipped, for all its size of 9, is hit there
  // and not at the centre.
  EXPECT_EQ(pick({0, 0}, 10), all->child("near"));
  EXPECT_EQ(pick({1.5, 0}), all->child("far"));
  EXPECT_FALSE(pick({1.5, 0}, 10));
  EXPECT_EQ(pick({0, 3})->name(), "clipped");
}

TEST_F(SceneTest, QuickClickSpansTwoTicksAndOneBackKeyActsOnce) {
  // Press and release both arrive before a tick. Began and Ended are then handed out in separate
  // ticks, so code that looks once a tick misses neither.
  input().press({640, 360});
  input().release({640, 360});
  input().pressBackKey();
  tick();
  EXPECT_LT(glm::distance(input().touch(TouchPhase::Began)->point, Camera::kCentre), 1e-5f);
  EXPECT_TRUE(input().takeBackKey());
  EXPECT_FALSE(input().takeBackKey());
  tick();
  EXPECT_TRUE(input().touch(TouchPhase::Ended));
  tick();
  EXPECT_FALSE(input().touch());
}

}  // namespace

namespace engine {
namespace {

TEST(MessageArgument, AnEnumeratorIsReadAsItsNumberAndANumberAsAFloat) {
  enum Page { kFirst = 1, kSecond = 2 };
  EXPECT_EQ(MessageArgument(kSecond).as<int>("page"), 2);
  EXPECT_EQ(MessageArgument(3).as<float>("page"), 3.0f);
  EXPECT_THROW(MessageArgument("two").as<int>("page"), Error);
}

}  // namespace
}  // namespace engine
