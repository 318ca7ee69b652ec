#pragma once

#include <string>
#include <vector>

#include "game/common.h"
#include "game/shell/preference.h"
#include "game/shops/shop_prefs.h"

namespace game {

namespace prefs {
inline constexpr IntPreference spinUsed{"spinUsed", 0};  // 1 once the first spin was taken
inline constexpr TextPreference DailySpinTime{"DailySpinTime"};
}  // namespace prefs

// One entry of the wheel's data: a prize, how many segments show it, and its weight in the draw.
struct DailySpinPower {
  int PowerID = 0;
  int PowerCount = 0;
  int PowerProbability = 0;
};

// One segment of the wheel.
struct CurrentSpinner {
  int CurrentPowerID = 0;
  int CurrentPowerProbability = 0;
};

// "prize-segments-weight" entries, split by "/". A weight below 1 takes the rest of the draw bag.
inline constexpr std::string_view kWheelData = "0-3-2/1-3-2/2-2-3/3-2-0";

std::vector<DailySpinPower> parseWheelData(std::string_view data);
// The segments in data order, and the bag that the prize is drawn from.
std::vector<CurrentSpinner> wheelSegments(const std::vector<DailySpinPower>& entries);
std::vector<int> drawBag(const std::vector<DailySpinPower>& entries, int segments, bool fillZeroEntries);

// The prize wheel. It turns by its own reckoning: a spin is pushed, braked, and crept on until the pointer
// rests on a segment of the prize that was drawn when the wheel was laid out.
class DailySpinHandler : public Behaviour {
 public:
  static inline int TotalAvailableSpin = 0;
  static constexpr int SpinbuySlot = 2;     // spins a purchase gives
  static inline std::string CurrentObject;  // "Power_" and the prize the pointer last recorded

  static constexpr float kMaxSpeed = 20;  // radians a second
  static constexpr float kBrakeTorque = 4;
  static constexpr float kInertia = 0.8f;
  static constexpr float kDamping = 0.6f;  // a second, which takes 1 rad/s below 0.5 in about a second
  static constexpr float kCreepStart = 0.5f;
  static constexpr float kCreepFloor = 0.3f;
  static constexpr float kCreepStep = 0.0002f;

  int ResultPower = 0;
  bool GotObjectAtVelocityCheck = true;  // no spin is being tracked
  float VelocityAdd = kCreepStart;
  bool allow_click = true;
  bool SpinRunning = false;
  bool isTouchMoved = false;
  Vec3 TouchMoveDelta;
  int arrowShowed = 0;
  ObjectRef instruction;  // the no-spins hint
  ObjectRef setReward;

  std::string tapsound = "MainButton";
  std::string winSound = "wheel-win";
  std::string loseSound = "wheel-lose";
  std::string purchaseSound = "purchase";

  DailySpinHandler();
  void load(const Fields& fields) override;
  // Every switch-on lays the wheel out again and draws a new prize.
  void onEnable() override;
  void onDestroy() override;
  void onUpdate() override;

  // The wheel's angle in degrees, and its speed in radians a second, clockwise negative.
  float angle() const { return angle_; }
  float angularVelocity() const { return spin_; }
  // The prize of the segment under the pointer.
  int prizeUnderPointer() const;
  int prizeSegmentIndex() const;

 private:
  void activate();
  void ReadDailySpinData(std::string_view data, bool considerNonProbabilityObjects);
  void CheckForAvailbleSpin();
  Routine callInstruction();
  void removeInstruction();
  Routine SpinWheelOnTap(ObjectRef button);
  Routine CountSwipeDirection();
  Routine touch_handler(ObjectRef button);
  Routine OnClose();
  void readInput();
  void track();
  void turn();
  void callReward();
  void startTurning(float velocity);
  void setFlurryOnSpin();
  void hideBackdrop();
  void setAngle(float degrees);

  std::vector<DailySpinPower> DailySpinPower_lst;
  std::vector<CurrentSpinner> CurrentSpinner_lst;
  std::vector<int> segmentPrizes_;  // by segment, as laid out
  ObjectRef txtMesh;
  ObjectRef arrow1;
  ObjectRef SpinnigWheel;
  float angle_ = 0;
  float spin_ = 0;
  bool turning_ = false;  // driven by its speed, not held
};

// The pointer over the rim. Each segment that passes it is recorded after a short delay of its own.
class ArrowCollisionCheck : public Behaviour {
 public:
  float RandomNumber = 0;

  ArrowCollisionCheck();
  // A segment came under the pointer.
  void segmentEntered(int prize);
  // The wheel has stopped: what is still on its way is dropped.
  void dropPending();

 private:
  void SetRandomNumber();
  Routine record(int prize);
  int pending_ = 0;
};

}  // namespace game
