// The tutorial steps of a level, and the zombie-pack lesson.

#include "game/powers/tutorial_overlay.h"

#include <algorithm>

#include "engine/tween/idle_motion.h"
#include "game/play/aim_marks.h"
#include "game/play/cannon.h"
#include "game/play/cannon_hints.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/results/pause_menu.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/blink.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(scr_Instructions);

namespace {

constexpr std::string_view kHandTemplate = "LC_Objects/Others/p_zombie_inst_hand";
constexpr std::string_view kPackButton = "btnzombiePack";
constexpr Vec3 kWaitingHand{-7, 7, -4};  // out of view, until the step places it
constexpr float kAimDepth = -3;
constexpr float kHandDepth = -4;
constexpr float kHandAboveAim = 1;  // the finger is under the marker
constexpr Vec2 kBarrelAboveAim{0, 3};
constexpr float kHiddenHandHeight = 15;  // a step's hand above this is not shown

// The pack button stands in front of the dimming while the lesson points at it.
constexpr float kPackButtonRaised = -4.5f;
constexpr float kPackButtonAtRest = -1;
constexpr Vec3 kPackHand{3, 15, -4.7f};
constexpr int kPackLessonStock = 5;  // the free refill, which the lesson switches on

constexpr float kArrowBob = -0.5f;
constexpr Vec3 kTapToContinue{0, -1.3f, -0.1f};
constexpr float kLabelGap = 0.15f;
constexpr float kBlinkStep = 0.03f;
constexpr float kRingTurnSeconds = 1;
constexpr int kLevel4 = 4;
constexpr int kWheelLevel = 35;
constexpr int kGuideLevel = 9;

// Where the hand starts on the levels whose shot it sweeps over and over, from the cannon.
struct SweepStart {
  int level;
  Vec2 hand;
  Vec2 aim;
  float cannonAngle;
};
// Both offsets are added to the cannon's position. In each row the marker starts one unit above
// the hand, the same gap that kHandAboveAim keeps at the end of the sweep.
constexpr SweepStart kSweeps[] = {
    {2, {1.5f, 0.5f}, {1.5f, 1.5f}, 35},
    {9, {-3, 0}, {-3, 1}, 140},
    {12, {1, 1.5f}, {1, 2.5f}, 60},
};

// These keep a faint marker on the aim point after the step.
constexpr int kGuideLevels[] = {6, 9, 12, 28, 35, 51, 61};

// Null means the level has no sweep, and the hand then moves to the aim point once.
const SweepStart* sweepOn(int level) {
  for (const SweepStart& sweep : kSweeps) {
    if (sweep.level == level) return &sweep;
  }
  return nullptr;
}

std::string withLineBreaks(std::string text) {
  // Step texts carry a line break as two characters, a backslash and an n. Each pair shrinks to
  // one newline, so the search goes on one place further, just past it.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

Instructions packLessonStep() {
  return {._levelno = 0,
          ._objectName = "Zombie Pack",
          ._objectDis =
              "Tap To Activate Zombie Pack. Also Use\\nIt In Future Levels When You Run Out Of Zombies.",
          // Under the pack button, and wholly in view at 3:2: the box is wider than the button's corner.
          ._Position = {-4, 0, -6.6f},
          ._arrowPosition = {0, 1.7f, 0},
          ._handPosition = {-0.3f, 6, -4.7f},
          ._arrowRotation = 0};
}

ObjectRef packButton() { return levelHud()->findDescendant(kPackButton); }

// Keeps "Tap to continue" clear of the arrow over the arrow's whole bob: beside it, toward the middle of the
// box.
void placeTapToContinue(ObjectRef label, ObjectRef arrow) {
  // The label goes to its usual place first, because the overlap is measured from where it stands.
  label->setLocalPosition(kTapToContinue);
  const auto arrowArea = extentOf(*arrow);
  const auto labelArea = extentOf(*label);
  if (!arrowArea || !labelArea) return;
  // The bob only goes down from the arrow's resting place, so stretching the lower edge by 0.5
  // covers its whole path.
  const Rect swept = arrowArea->unitedWith({arrowArea->min + Vec2(0, kArrowBob), arrowArea->max});
  if (!swept.overlaps(*labelArea)) return;
  // An arrow left of the middle sends the label right. With the swept area ending at x = -0.4 and
  // a label 2 wide, the new centre is -0.4 + 0.15 + 1 = 0.75.
  const bool toTheRight = arrow->localPosition().x < 0;
  const float halfWidth = labelArea->size().x / 2;
  const float centre = toTheRight ? swept.max.x + kLabelGap + halfWidth : swept.min.x - kLabelGap - halfWidth;
  // Moving by the difference between wanted and measured centre places the label correctly even if
  // its pivot is not in its middle.
  label->setLocalPosition(kTapToContinue + Vec3(centre - labelArea->centre().x, 0, 0));
}

}  // namespace

// The messages are hooked up in the constructor, so a step can be sent as soon as the component
// has been added.
scr_Instructions::scr_Instructions() {
  listen("getDataList", &scr_Instructions::getDataList);
  listen("setBool", [this] { allowClick = true; });
  listen("setBoolFalse", [this] { allowClick = false; });
}

// The answer comes from a shared static that changes during the lesson. It must be set before the
// component is added, since onCreate already asks, and destroyThis keeps one answer across its
// waits.
bool scr_Instructions::isPackLesson() const { return scr_CannonMove::ZPUSED >= 1; }

void scr_Instructions::onCreate() {
  levelNO = currentLevel();
  // The cannon is held from here until destroyThis releases it.
  scr_CannonMove::allowCannonMove = 0;
  goAim = levelHud()->findDescendant("p_aim");
  goHand = instantiate(kHandTemplate);
  if (goHand) {
    goHand->setPosition(kWaitingHand);
    goHand->setParent(object());
  }
  goAim->setPosition({Vec2(kWaitingHand), kAimDepth});

  if (!isPackLesson()) {
    // destroyThis goes ahead only in this state. The pack lesson does not set it here; doZPStuff
    // does so once the button has been tapped.
    scr_MC_Play::Pause_active = scr_MC_Play::kUnderLesson;
    return;
  }
  s_pause::InstructionsOnScreen = 1;
  owner().setZ(-3);
  const ObjectRef button = packButton();
  button->setLocalZ(kPackButtonRaised);
  button->sprite()->show("zombie-pack-button-disable");
  if (goHand) {
    goHand->setLocalPosition(kPackHand);
    goHand->add<AudioSource>()->clip = "MainButton";
  }
  // Tapping anywhere does not end the pack lesson, so the invitation to do so is removed.
  // getDataList copes with the label being absent.
  if (const ObjectRef label = owner().findChild("taptoconti")) destroy(label);
}

// Places the box, arrow and text at once, then after 0.15 s sets the hand, marker and cannon
// moving. The hand and marker stay hidden for another 0.05 s, so they are not seen jumping to the
// cannon.
Routine scr_Instructions::getDataList(Instructions step) {
  cannon = findFirst<scr_CannonMove>();
  owner().setPosition(step._Position);
  const ObjectRef arrow = owner().childAt(0)->child("redArrow");
  if (const auto bob = arrow->get<Bob>()) bob->setEnabled(false);  // it bobs as the lesson wants
  arrow->setLocalPosition(step._arrowPosition);
  arrow->setLocalRotation({0, 0, static_cast<float>(step._arrowRotation)});
  moveBy(arrow, {0, kArrowBob, 0}, {.time = 1, .ease = Ease::Linear, .loop = Loop::PingPong, .local = true});
  if (const ObjectRef label = owner().findChild("taptoconti")) placeTapToContinue(label, arrow);
  // The step gives this point relative to the box, so the box must already be in its place when it
  // is turned into a world position.
  handPos = owner().frame().point(step._handPosition);
  if (const auto message = owner().getInTree<Text>()) message->set(withLineBreaks(step._objectDis));
  co_await seconds(0.15);

  // A step with a hand height of, say, 20 gets no hand at all. The emptied reference makes the
  // later steps skip both hand and marker, which stays at its waiting place out of view. The pack
  // lesson's 6 is shown.
  if (step._handPosition.y > kHiddenHandHeight) {
    if (goHand) destroy(goHand);
    goHand = {};
  } else if (goHand && cannon) {
    const Vec2 target(handPos);
    goHand->setPosition({Vec2(cannon->position()), kHandDepth});
    goAim->setPosition({Vec2(cannon->position()), kAimDepth});
    setVisible(goHand, false);
    setVisible(goAim, false);
    goAim->sprite()->show("target");
    // The hand moves in the overlay's own space and the marker in the world. Both aim for the same
    // point, with the hand one unit lower: a step height of 6 sends it to 5.
    const Vec3 handTarget{step._handPosition.x, step._handPosition.y - kHandAboveAim, step._handPosition.z};
    // The pack lesson can open on a level that has a sweep, so it is ruled out here and gets the
    // single move.
    if (const SweepStart* sweep = sweepOn(levelNO); sweep && !isPackLesson()) {
      aimLikeTheLevel();
      // The sweep runs back and forth without end, until destroyThis stops it.
      TweenOptions sweeping{.time = 3, .ease = Ease::Linear, .delay = 1, .loop = Loop::PingPong};
      moveTo(goAim, axes(Vec3(target, kAimDepth)), sweeping);
      sweeping.local = true;
      moveTo(goHand, axes(handTarget), sweeping);
    } else {
      moveTo(goHand, axes(handTarget), {.time = 2, .local = true});
      moveTo(goAim, axes(Vec3(target, kAimDepth)), {.time = 2});
      aimOnce(target);
    }
  }
  co_await seconds(0.05);

  if (goHand) {
    setVisible(goHand, true);
    setVisible(goAim, true);
  }
  if (levelNO == kLevel4 && !isPackLesson()) guarded([&] { level4StartAnimation(); });
}

// The hand and the marker start beside the cannon, and the cannon takes the level's own angle.
void scr_Instructions::aimLikeTheLevel() {
  // Call this only when sweepOn finds a row for the level, as getDataList checks; the result is
  // used here without a test.
  const SweepStart& sweep = *sweepOn(levelNO);
  const Vec2 from(cannon->position());
  goHand->setPosition({from + sweep.hand, kHandDepth});
  goAim->setPosition({from + sweep.aim, kAimDepth});
  rotateTo(cannon->object(), {.z = sweep.cannonAngle}, {.time = 1, .delay = 1});
}

// As the cannon follows a finger: the barrel points above the marker.
void scr_Instructions::aimOnce(Vec2 target) {
  // With the cannon at (0, -4) and a target at (3, -4), the direction is (3, 3), so the barrel
  // turns to 45 degrees.
  const float angle = degreesOf(target + kBarrelAboveAim - Vec2(cannon->position()));
  rotateTo(cannon->object(), {.z = angle}, {.time = 1, .delay = 0.5f});
}

void scr_Instructions::onUpdate() {
  if (!allowClick || dismissing_) return;
  if (const auto touch = input().touch(TouchPhase::Ended)) {
    // The pack lesson starts with a stock of 5 and so takes the first branch, where the place of
    // the tap matters.
    if (scr_CannonMove::ZPUSED >= 2) {
      start(doZPStuff(touch->point));
    } else {
      start(destroyThis(), "destroyThis");
    }
  }
  if (!input().takeBackKey()) return;
  if (scr_CannonMove::ZPUSED <= 1) {
    // One key press sends every step of the level away, as one tap does.
    for (const Ref<scr_Instructions>& lesson : findAll<scr_Instructions>()) {
      // Clicks are turned off before the dismissal starts, so no overlay in the list reacts to a
      // tap as well.
      lesson->allowClick = false;
      if (!lesson->dismissing_) lesson->start(lesson->destroyThis(), "destroyThis");
    }
    return;
  }
  // Taps stay off under the pause menu until a "setBool" message turns them on again.
  allowClick = false;
  pauseOverLesson();
}

void scr_Instructions::pauseOverLesson() {
  s_pause::InstructionsOnScreen = 1;
  pauseLevel();
}

Routine scr_Instructions::doZPStuff(Vec2 point) {
  const ObjectRef hit = pick(point);
  // A tap anywhere else changes nothing, and the lesson goes on waiting.
  if (!hit || hit->name() != kPackButton) co_return;
  punchScale(hit, {0.5f, 0.5f, 0}, linear(1));
  if (goHand && goHand->audio()) playOwnSound(goHand);
  scr_CannonMove::ZPUSED = prefs::ZombiePack.get();
  hit->sprite()->show("zombie-pack-button-active");
  if (const ObjectRef counter = hit->findChild("txtZPZombies")) setNumber(counter, scr_CannonMove::ZPUSED);
  if (const ObjectRef sheet = find("otherScreen/balck_back")) sheet->setActive(false);
  hit->setLocalZ(kPackButtonAtRest);
  // This has to come before destroyThis starts, which would otherwise return at its first check.
  scr_MC_Play::Pause_active = scr_MC_Play::kUnderLesson;
  s_pause::InstructionsOnScreen = 0;
  start(destroyThis(), "destroyThis");
}

Routine scr_Instructions::destroyThis() {
  // The flag is set before the first wait, so a second tap or key press during the fade-out time
  // ends here and the clean-up runs once.
  if (scr_MC_Play::Pause_active != scr_MC_Play::kUnderLesson || dismissing_) co_return;
  dismissing_ = true;
  const bool packLesson = isPackLesson();
  co_await seconds(0.25);
  // From here the player aims, and a lesson's sweep must not carry the marker away from the finger.
  if (!packLesson) stopTweens(goAim);
  if (!packLesson && goHand) {
    guarded([&] {
      stopTweens(goHand);
      // Taken off the overlay, the hand survives the overlay's destruction below and can wait for
      // the player. The pack lesson leaves its hand attached.
      goHand->setParent({});
      goHand->add<scr_ZombieHand>();
      goHand->add<GamePlayObject>();
    });
  }
  // Control returns before level 4's extra wait, so the player can already aim during those 0.4 s.
  // Setting allowTouch also ends the weapons' blinking in decreaseAlpha.
  scr_CannonMove::allowTouch = 1;
  scr_CannonMove::allowCannonMove = 1;
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  if (levelNO == kWheelLevel) {
    guarded([] {
      if (const ObjectRef wheel = find("p_Rotating_Wheel(Clone)"); wheel && wheel->body())
        wheel->body()->wake();
    });
  }
  if (levelNO == kLevel4 && !packLesson) {
    co_await seconds(0.4);
    guarded([&] { level4StopAnimation(); });
  }
  // This needs the aim point and the marker reference, so it comes before the overlay is
  // destroyed.
  if (!packLesson) leaveHandOnAim();
  destroy(object());
}

// The hand and the marker wait on the aim point until the player touches the screen.
void scr_Instructions::leaveHandOnAim() {
  if (!goHand) return;
  // A stopped sweep can leave both anywhere along its path, so they are put on the aim point
  // outright: for a point at height 3, the hand at 2 and the marker at 3.
  goHand->setPosition({handPos.x, handPos.y - kHandAboveAim, handPos.z});
  goAim->setPosition({handPos.x, handPos.y, goAim->position().z});
  setVisible(goAim, true);
  if (std::ranges::count(kGuideLevels, levelNO) > 0) leaveAimGuide();
}

void scr_Instructions::leaveAimGuide() {
  // The copy is taken after leaveHandOnAim has placed the marker, so the faint guide stays on the
  // aim point when the marker moves off with the player's aim.
  const ObjectRef guide = duplicate(goAim);
  guide->setName("GuideAim");
  guide->sprite()->color = {1, 1, 1, 0.5f};
  guide->add<GamePlayObject>();
  guide->add<AimGuide>();
  if (levelNO != kGuideLevel) return;
  guarded([&] {
    const ObjectRef extra = instantiate("LC_Objects/Others/p_Guide-9", guide);
    extra->setLocalPosition({-2.9f, -2.2f, -1});
  });
}

void scr_Instructions::onDestroy() {
  // The turning tween belongs to the cannon's object, which outlives the overlay, so it is stopped
  // here.
  if (cannon) stopTweens(cannon->object());
  goHand = goAim = {};
  cannon = {};
  // Covers an overlay destroyed before destroyThis reached its own clean-up. A finished clean-up
  // empties this reference, so it is not repeated.
  if (txtMZombiCount) guarded([&] { level4StopAnimation(); });
}

void scr_Instructions::level4StartAnimation() {
  const ObjectRef hud = levelHud();
  txtMZombiCount = hud->findDescendant("zombieCount");
  txtMTargetCount = hud->findDescendant("Targets");
  goCircle = txtMZombiCount->child("Circle");
  // The ring is switched on before it is copied, so the copy is active too. The same local
  // position then puts it at the matching place on the target counter.
  goCircle->setActive(true);
  goCircle1 = duplicate(goCircle);
  goCircle1->setParent(txtMTargetCount);
  goCircle1->setLocalPosition(goCircle->localPosition());
  for (const ObjectRef& ring : {goCircle, goCircle1}) {
    rotateBy(ring, -360,
             {.time = kRingTurnSeconds, .ease = Ease::Linear, .loop = Loop::Repeat, .local = true});
  }
  pulseCounter(txtMZombiCount, 1.3f, 0.3f);
  pulseCounter(txtMTargetCount, 1.3f, 0.3f);
  start(blinkWeapons(), "blinkWeapons");
}

// Each reference is tested by itself, so a start that got only partway can still be undone. The
// zombie counter's own ring is straightened and hidden for later use, while the copy is destroyed.
void scr_Instructions::level4StopAnimation() {
  if (goCircle) {
    stopTweens(goCircle);
    goCircle->setLocalRotation(Vec3(0));
    goCircle->setActive(false);
  }
  if (goCircle1) destroy(goCircle1);
  if (txtMZombiCount) calmCounter(txtMZombiCount);
  if (txtMTargetCount) calmCounter(txtMTargetCount);
  txtMZombiCount = txtMTargetCount = goCircle = goCircle1 = {};
}

Routine scr_Instructions::blinkWeapons() {
  for (const Ref<Sprite>& sprite : armedWeaponSprites()) start(decreaseAlpha(sprite));
  co_await seconds(1.3);
}

// Blinks until destroyThis allows touch again, then restores plain white. The sprite is tested in
// every round because it may disappear during a blink.
Routine scr_Instructions::decreaseAlpha(Ref<Sprite> sprite) {
  while (sprite && scr_CannonMove::allowTouch == 0) co_await blinkRed(sprite, kBlinkStep);
  if (sprite) sprite->color = kWhite;
}

ObjectRef startZombiePackLesson() {
  // The stock comes first because onCreate, run for the added component, reads it to tell this
  // lesson from a level's step. The step is sent last, when there is a component to receive it.
  scr_CannonMove::ZPUSED = kPackLessonStock;
  const ObjectRef overlay = takeFromPool("0_energy_popup");
  if (!overlay) return {};
  overlay->add<scr_Instructions>();
  overlay->add<GamePlayObject>();
  send(overlay, "getDataList", packLessonStep());
  return overlay;
}

}  // namespace game
