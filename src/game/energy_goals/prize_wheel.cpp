// The prize wheel: its layout and draw, its spins by tap and by swipe, and its buttons.

#include "game/energy_goals/prize_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/energy_goals/spin_purchase.h"
#include "game/energy_goals/wheel_reward.h"
#include "game/menus/lab_map_scroll.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {

REGISTER_COMPONENT(DailySpinHandler);
REGISTER_COMPONENT(ArrowCollisionCheck);

namespace {

// Every update moves the wheel by this fixed step, whatever time the frame took.
constexpr float kTick = 1.f / 60;
// One touch event has to move more than this up or down to count as a swipe; a slower drag leaves
// the touch a tap.
constexpr float kSwipePixels = 10;
constexpr float kTapSpeed = -30;   // beyond the limit, so a tap spins at full speed
constexpr float kStopWithin = 12;  // degrees from a segment's middle, so that it plainly rests on it
// In radians a second. The brake works from this speed up; below it damping alone slows the wheel
// until kCreepBelow, where track() takes over.
constexpr float kBrakeFrom = 1;
constexpr float kCreepBelow = 0.5f;
constexpr float kPointerDelay = 0.2f;
constexpr float kHintScale = 0.6f;  // the shared card, small enough to leave the buy button free
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

ObjectRef wheelBackdrop() { return sceneObject("otherScreen/FB_Black"); }

}  // namespace

// An entry without exactly three fields is skipped, and a field that doesn't parse counts as 0.
// "3-2-0" becomes prize 3 on two segments with weight 0, a weight that drawBag handles apart.
std::vector<DailySpinPower> parseWheelData(std::string_view data) {
  std::vector<DailySpinPower> entries;
  for (const std::string_view entry : split(data, "/")) {
    const std::vector<std::string_view> fields = split(entry, "-");
    if (fields.size() != 3) continue;
    entries.push_back(
        {parseInt(fields[0]).value_or(0), parseInt(fields[1]).value_or(0), parseInt(fields[2]).value_or(0)});
  }
  return entries;
}

// Repeats each prize by its count, so the counts 3, 3, 2 and 2 of kWheelData give ten segments.
// They stay grouped by prize until ReadDailySpinData shuffles them.
std::vector<CurrentSpinner> wheelSegments(const std::vector<DailySpinPower>& entries) {
  std::vector<CurrentSpinner> segments;
  for (const DailySpinPower& entry : entries) {
    for (int copy = 0; copy < entry.PowerCount; ++copy)
      segments.push_back({entry.PowerID, entry.PowerProbability});
  }
  return segments;
}

// Puts each prize in the bag as often as its weight, then lets the entries of weight below 1 share
// what is missing up to the number of segments. For kWheelData the weights 2, 2 and 3 fill seven
// places, and prize 3 takes the other three of ten, a chance of 3 in 10.
std::vector<int> drawBag(const std::vector<DailySpinPower>& entries, int segments, bool fillZeroEntries) {
  std::vector<int> bag;
  std::vector<int> zeroEntries;
  for (const DailySpinPower& entry : entries) {
    if (entry.PowerProbability < 1) {
      zeroEntries.push_back(entry.PowerID);
      continue;
    }
    bag.insert(bag.end(), entry.PowerProbability, entry.PowerID);
  }
  const int zeros = static_cast<int>(zeroEntries.size());
  if (!fillZeroEntries || zeros < 1) return bag;
  // At least one place for each zero entry, even when the weights already fill the bag; otherwise
  // such a prize could not be drawn.
  const int rest = std::max(segments - static_cast<int>(bag.size()), zeros);
  const int share = rest / zeros;
  // Two zero entries sharing five places get two each, and the first of them takes the odd one.
  bool extraDue = zeros >= 2 && rest % 2 == 1;
  for (const int prize : zeroEntries) {
    if (std::exchange(extraDue, false)) bag.push_back(prize);
    bag.insert(bag.end(), share, prize);
  }
  return bag;
}

DailySpinHandler::DailySpinHandler() = default;

void DailySpinHandler::load(const Fields& fields) {
  tapsound = fields.get("tapsound", tapsound);
  winSound = fields.get("winSound", winSound);
  loseSound = fields.get("loseSound", loseSound);
  purchaseSound = fields.get("purchaseSound", purchaseSound);
}

void DailySpinHandler::onEnable() { activate(); }

// Runs on the first opening and again when returnToWheel switches the wheel back on. The spin
// count is read from the store, because a purchase may have raised it meanwhile, and the click
// lock that a finished spin leaves behind is opened here.
void DailySpinHandler::activate() {
  txtMesh = child("Other/Spin/txt_AvailableSpin");
  arrow1 = child("Other/Arrow_1");
  SpinnigWheel = child("SpinWheel");
  TotalAvailableSpin = prefs::totalSpin.get();
  allow_click = true;
  // The arrow shows only on the first switch-on of this object, since arrowShowed stays 1
  // afterwards.
  arrow1->setActive(arrowShowed == 0);
  arrowShowed = 1;
  SpinRunning = false;
  isTouchMoved = false;
  s_menu_scroll::block();
  ReadDailySpinData(kWheelData, true);
  child("btn_Close")->setActive(true);
  setNumber(child("Btn_Buy/buy_price"), prefs::dailySpinGems.get());
  setNumber(child("Btn_Buy/buy_qty"), SpinbuySlot);
  setText(child("Btn_Buy/buy_content"), "Spins For");
  CheckForAvailbleSpin();
  child("Btn_timer")->setActive(false);
}

void DailySpinHandler::onDestroy() {
  resumeMusic();
  removeInstruction();
  s_menu_scroll::release();
}

// The prize is drawn here, before the wheel moves; the spin later only has to come to rest on a
// segment that shows it. Every call draws anew, but the segments are built and shuffled only while
// segmentPrizes_ is empty.
void DailySpinHandler::ReadDailySpinData(std::string_view data, bool considerNonProbabilityObjects) {
  DailySpinPower_lst = parseWheelData(data);
  turning_ = false;
  spin_ = 0;
  GotObjectAtVelocityCheck = true;
  const ObjectRef powers = SpinnigWheel->child("Powers");
  const ObjectRef segmentTemplate = powers->child("Power_Template");
  segmentTemplate->setActive(true);

  CurrentSpinner_lst = wheelSegments(DailySpinPower_lst);
  const int count = static_cast<int>(CurrentSpinner_lst.size());
  const std::vector<int> bag = drawBag(DailySpinPower_lst, count, considerNonProbabilityObjects);
  // Over the whole bag: the last entry may be drawn too.
  if (!bag.empty()) ResultPower = bag[world().random.integer(0, static_cast<int>(bag.size()) - 1)];
  // Back from a prize the wheel keeps its faces, so that the prize just won stays under the pointer.
  if (!segmentPrizes_.empty()) {
    DailySpinPower_lst.clear();
    CurrentSpinner_lst.clear();
    segmentTemplate->setActive(false);
    return;
  }

  // From the end down, each item swaps with one at or after it.
  for (int n = count - 1; n >= 0; --n) {
    std::swap(CurrentSpinner_lst[n], CurrentSpinner_lst[world().random.integer(n, count - 1)]);
  }
  // Whole degrees, 36 for ten segments. prizeUnderPointer divides 360 exactly, so the picture and
  // the reckoning agree only while the count divides 360.
  const int step = count > 0 ? 360 / count : 0;
  for (const ObjectRef& old : powers->children()) {
    if (old->name() != "Power_Template") destroy(old);
  }
  segmentPrizes_.clear();
  for (int index = 0; index < count; ++index) {
    const int prize = CurrentSpinner_lst[index].CurrentPowerID;
    const ObjectRef segment = duplicate(segmentTemplate);
    segment->setName(fmt::format("Segment_{}", index));
    segment->setParent(powers);
    segment->setLocalPosition({0, 0, 0});
    // Laid out against the wheel's positive turn: segment 3 of ten sits at -108 degrees, so an
    // angle of 108 brings it under the pointer.
    segment->setLocalRotation({0, 0, static_cast<float>(-step * index)});
    const ObjectRef art = segment->childAt(0);
    art->sprite()->show(fmt::format("power-{}", prize));
    art->setName(fmt::format("Power_{}", prize));
    segmentPrizes_.push_back(prize);
  }
  DailySpinPower_lst.clear();
  CurrentSpinner_lst.clear();
  segmentTemplate->setActive(false);
}

// Rounds the angle to the nearest segment middle. With ten segments 118 degrees gives 3.28 and so
// segment 3, while 350 gives 9.72, rounds to 10 and wraps to segment 0. Without segments the
// answer is -1.
int DailySpinHandler::prizeUnderPointer() const {
  const int count = static_cast<int>(segmentPrizes_.size());
  if (count == 0) return -1;
  const float step = 360.f / static_cast<float>(count);
  const int index = static_cast<int>(std::lround(angle_ / step)) % count;
  return segmentPrizes_[(index + count) % count];
}

// Keeps the angle from 0 up to 360, which the segment reckoning relies on. fmod keeps the sign, so
// a clockwise step from 5 to -5 needs the correction to 355.
void DailySpinHandler::setAngle(float degrees) {
  angle_ = std::fmod(degrees, 360.f);
  if (angle_ < 0) angle_ += 360;
  SpinnigWheel->setLocalRotation({0, 0, angle_});
}

void DailySpinHandler::CheckForAvailbleSpin() {
  allow_click = true;
  // A spin hides this label by scaling it to zero, so it has to be scaled back before the new
  // count can be seen.
  txtMesh->setLocalScale({1, 1, 1});
  setText(txtMesh, fmt::format("{} {}", withSeparators(TotalAvailableSpin),
                               TotalAvailableSpin > 1 ? "Spins" : "Spin"));
  if (TotalAvailableSpin > 0) removeInstruction();
  if (TotalAvailableSpin < 1 && !instruction) start(callInstruction(), "callInstruction");
  hideBackdrop();
}

void DailySpinHandler::hideBackdrop() {
  if (wheelBackdrop()->active()) wheelBackdrop()->setActive(false);
}

Routine DailySpinHandler::callInstruction() {
  co_await seconds(0.3);
  arrow1->setActive(false);
  // The hint may have been made during the wait, and a second one would leave the first without a
  // reference to remove it by.
  if (instruction) co_return;
  instruction = takeFromPool("0_energy_popup");
  instruction->add<s_0_spin_popup>();
  instruction->child("taptoconti")->setActive(false);
  instruction->setLocalScale({kHintScale, kHintScale, 1});
  scaleFrom(instruction, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::OutBounce});
  allow_click = true;
}

void DailySpinHandler::removeInstruction() {
  if (instruction) destroy(instruction);
  instruction = {};
}

// The order matters: turn() moves the wheel first, so that track() judges the angle that this
// update ends on.
void DailySpinHandler::onUpdate() {
  readInput();
  turn();
  if (!GotObjectAtVelocityCheck) track();
}

void DailySpinHandler::readInput() {
  if (const std::optional<Touch>& touch = input().touch()) {
    if (touch->phase == TouchPhase::Moved) {
      s_menu_scroll::pop_up_Flag = true;
      // Upwards is positive, as the wheel's turn is: a downward swipe turns it clockwise.
      const float step = touch->screenDelta.y;
      if (std::abs(step) > kSwipePixels) {
        // Each fast move overwrites the last, so the final one of a swipe sets both its direction
        // and its speed.
        isTouchMoved = true;
        TouchMoveDelta = {touch->screenDelta.x, step, 0};
      }
    }
    if (touch->phase == TouchPhase::Ended) {
      const ObjectRef hit = pick(touch->point);
      const bool free = allow_click && !SpinRunning;
      // A swipe counts only when the finger lifts over the wheel itself, and a tap on "Spin" only
      // when no fast move came before it. SpinRunning is set before the routine starts, so that no
      // second touch can begin another spin.
      if (hit && isTouchMoved && free && TotalAvailableSpin >= 1 && hit == SpinnigWheel) {
        SpinRunning = true;
        start(CountSwipeDirection(), "CountSwipeDirection");
      } else if (hit && hit->name() == "Spin" && free && TotalAvailableSpin >= 1 && !isTouchMoved) {
        SpinRunning = true;
        start(SpinWheelOnTap(hit), "SpinWheelOnTap");
      } else if (hit && hit->tag() == tags::kButton && hit->isWithin(owner()) && free) {
        start(touch_handler(hit), "touch_handler");
      }
      if (!SpinRunning) isTouchMoved = false;
    }
  }
  // The key is asked for last, so it is used up only when the wheel can really close.
  if (allow_click && !SpinRunning && s_touch_handler::allow_backPress && input().takeBackKey()) {
    allow_click = false;
    start(OnClose(), "OnClose");
  }
}

// Clamps the push and starts the creep speed afresh. A tap's -30 becomes -20; a swipe of -12
// pixels gives 12 radians a second clockwise.
void DailySpinHandler::startTurning(float velocity) {
  turning_ = true;
  spin_ = std::clamp(velocity, -kMaxSpeed, kMaxSpeed);
  VelocityAdd = kCreepStart;
  send(child("Other/Arrow_2"), "SetRandomNumber");
}

Routine DailySpinHandler::SpinWheelOnTap(ObjectRef button) {
  punchButton(button);
  allow_click = false;
  playSound(tapsound);
  co_await seconds(0.5);
  txtMesh->setLocalScale({0, 0, 1});
  isTouchMoved = false;
  // Checked again after the wait, because the count is taken down only below.
  if (TotalAvailableSpin < 1) {
    SpinRunning = false;
    if (!instruction) start(callInstruction(), "callInstruction");
    co_return;
  }
  setFlurryOnSpin();
  arrow1->setActive(false);
  startTurning(kTapSpeed);
  // From here on the brake and track() are at work at once; a swipe puts this off for a second.
  GotObjectAtVelocityCheck = false;
  // The spin is spent and stored as the wheel starts, not when the prize is shown, so leaving
  // halfway does not give it back.
  prefs::totalSpin.set(--TotalAvailableSpin);
  SpinRunning = true;
  owner().audio()->play();
}

Routine DailySpinHandler::CountSwipeDirection() {
  if (!GotObjectAtVelocityCheck || TotalAvailableSpin <= 0) {
    if (TotalAvailableSpin < 1) {
      SpinRunning = false;
      if (!instruction) start(callInstruction(), "callInstruction");
    }
    co_return;
  }
  // Only a downward swipe turns the wheel; an upward one opens the flags again and costs no spin.
  if (TouchMoveDelta.y >= 0) {
    SpinRunning = false;
    isTouchMoved = false;
    co_return;
  }
  allow_click = false;
  arrow1->setActive(false);
  txtMesh->setLocalScale({0, 0, 1});
  isTouchMoved = false;
  setFlurryOnSpin();
  startTurning(TouchMoveDelta.y);
  prefs::totalSpin.set(--TotalAvailableSpin);
  owner().audio()->play();
  // For its first second a swiped wheel is only damped. Clearing the flag afterwards lets in the
  // brake and the search for the prize.
  co_await seconds(1);
  GotObjectAtVelocityCheck = false;
}

// The wheel's own motion: braked while fast, damped, and held once it rests.
void DailySpinHandler::turn() {
  if (!turning_) return;
  if (std::abs(spin_) >= kBrakeFrom && !GotObjectAtVelocityCheck) {
    // 4 / 0.8 / 60 takes about 0.083 radians a second off the speed in each update, against the
    // direction of turning.
    spin_ += std::copysign(kBrakeTorque / kInertia * kTick, -spin_);
  }
  spin_ /= 1 + kDamping * kTick;
  spin_ = std::clamp(spin_, -kMaxSpeed, kMaxSpeed);
  const int before = prizeSegmentIndex();
  // At full speed this is about 19 degrees, less than the 36 of one segment in ten, so no segment
  // passes the pointer unnoticed.
  setAngle(angle_ + spin_ * kTick * kDegreesPerRadian);
  if (prizeSegmentIndex() != before) {
    if (const auto pointer = child("Other/Arrow_2")->get<ArrowCollisionCheck>()) {
      pointer->segmentEntered(prizeUnderPointer());
    }
  }
}

int DailySpinHandler::prizeSegmentIndex() const {
  const int count = static_cast<int>(segmentPrizes_.size());
  if (count == 0) return -1;
  return static_cast<int>(std::lround(angle_ / (360.f / static_cast<float>(count)))) % count;
}

// Waits until the wheel is slow, then creeps clockwise until the drawn prize is under the pointer.
// It stops only if the pointer has recorded that prize, the angle agrees, and the middle is near:
// with ten segments 118 degrees is 10 off the middle at 108 and passes, 122 is 14 off and creeps
// on.
void DailySpinHandler::track() {
  if (std::abs(spin_) > kCreepBelow) return;
  const std::string wanted = fmt::format("Power_{}", ResultPower);
  const float step = 360.f / static_cast<float>(std::max<std::size_t>(segmentPrizes_.size(), 1));
  const float offMiddle = std::abs(angle_ - step * std::round(angle_ / step));
  if (CurrentObject == wanted && prizeUnderPointer() == ResultPower && offMiddle <= kStopWithin) {
    spin_ = 0;
    turning_ = false;
    CurrentObject = wanted;
    // A record still waiting would otherwise overwrite CurrentObject, which the reward card reads
    // to pay the prize.
    if (const auto pointer = child("Other/Arrow_2")->get<ArrowCollisionCheck>()) pointer->dropPending();
    GotObjectAtVelocityCheck = true;
    callReward();
    return;
  }
  // Set anew in each update, so that damping can't bring the wheel to a halt between prizes. The
  // creep falls from 0.5 to its floor of 0.3 over about a thousand updates.
  spin_ = -std::max(VelocityAdd, kCreepFloor);
  VelocityAdd -= kCreepStep;
}

void DailySpinHandler::callReward() {
  owner().audio()->stop();
  // The sound is chosen before the reward card runs, as the card clears CurrentObject once it has
  // used it.
  playSound(CurrentObject == "Power_0" ? loseSound : winSound);
  child("btn_Close")->setActive(false);
  setReward = instantiate("prefab/dailySpinReward");
  if (setReward) setReward->add<s_dailySpinReward>();
  // Switched off while the card is up. Switching it on again is what draws the next prize.
  setEnabled(false);
  SpinRunning = false;
}

void DailySpinHandler::setFlurryOnSpin() {
  if (prefs::spinUsed.get() != 0) return;
  prefs::spinUsed.set(1);
  prefs::DailySpinTime.set("0");
}

Routine DailySpinHandler::touch_handler(ObjectRef button) {
  const std::string name = button->name();
  // Other buttons leave before the lock is taken, since nothing further down would open it for
  // them.
  if (name != "btn_Close" && name != "Btn_Buy") co_return;
  allow_click = false;
  playSound(tapsound);
  punchButton(button);
  co_await seconds(0.5);
  if (name == "btn_Close") co_return co_await OnClose();

  if (chargeForSpins()) {
    // chargeForSpins raises only the stored count, so the wheel's own copy is read again before
    // the label is written.
    TotalAvailableSpin = prefs::totalSpin.get();
    const ObjectRef confirmation = instantiate("prefab/dailySpinReward");
    playSound(purchaseSound);
    co_await seconds(0.3);
    if (confirmation) confirmation->add<s_spinPurchased>();
    child("btn_Close")->setActive(false);
    SpinRunning = false;
    CheckForAvailbleSpin();
    setEnabled(false);
    co_return;
  }
  // Too few gems: the shop is told where the player came from before the wheel closes and the
  // camera gets its message.
  ShopDetails_Weapon::last_Screen = ShopRoute::DailySpin;
  removeInstruction();
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  hideBackdrop();
  prefs::gemsIAPLocation.set("Main Menu");
  send(mainCamera(), "OutOfGems", kStacked);
}

// The hint shrinks away first, as it is an object of its own that removeInstruction has to
// destroy. The map scroll that activate() blocked is released at the end.
Routine DailySpinHandler::OnClose() {
  stop("startTime");
  if (instruction) {
    scaleTo(instruction, {.x = 0, .y = 0}, linear(0.3f));
    co_await seconds(0.3);
    removeInstruction();
  }
  closePopup(object(), kCloseOrdinary);
  co_await seconds(0.3);
  s_menu_scroll::release();
  s_mainCamera::increase_count = 1;
}

ArrowCollisionCheck::ArrowCollisionCheck() {
  listen("SetRandomNumber", &ArrowCollisionCheck::SetRandomNumber);
}

// Called by the message that startTurning sends, so all segments of one spin share one delay of 0
// to 0.2 seconds.
void ArrowCollisionCheck::SetRandomNumber() { RandomNumber = world().random.real(0, kPointerDelay); }

void ArrowCollisionCheck::segmentEntered(int prize) {
  if (const Ref<Animator> flick = owner().animator()) flick->play("SpinRotator");
  playSound("wheel-tick");
  start(record(prize));
}

Routine ArrowCollisionCheck::record(int prize) {
  const int ticket = pending_;
  co_await seconds(RandomNumber);
  // dropPending has raised the number during the wait, so this record belongs to a wheel that
  // already stopped.
  if (ticket != pending_) co_return;
  DailySpinHandler::CurrentObject = fmt::format("Power_{}", prize);
}

void ArrowCollisionCheck::dropPending() { ++pending_; }

}  // namespace game
