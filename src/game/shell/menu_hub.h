#pragma once

#include <vector>

#include "game/common.h"
#include "game/ui/presenter.h"

namespace game {

struct ShopOpening;

// The menu hub: it presents popups, dispatches the menus' buttons and queues completed goals. Most of its
// work is asked for by a message to the main camera; each topic has a menu_hub_*.cpp of its own.
class s_touch_handler : public Behaviour, public PresenterState {
 public:
  s_touch_handler();
  void onStart() override;

  // Starts the services that need the player's consent.
  void InitPlugins();
  // Redraws the menus' counters.
  void update_Data();
  // Adds energy point by point, until as many are added as lie between now and `newValue`.
  void EnerygPlusAnimation(int newValue);
  void Unlock_halloweenFrom_gamecomplete();
  void OpenApplicationReviewPageNew();

  // Tells how a games-service sign-in went, in place of its loading indicator.
  static void showSignInNote(std::string unit);

  bool isShowingGoals() const { return !goalToComplete_.empty(); }
  // Pays the goals that still wait for their banner and refills the slots, for a game that is closing.
  void finishGoalQueue();

 private:
  Routine startUp();
  void AddPowerValues(int unlockedPower);

  // Popups.
  Routine OpenPopUps(Slide slide);
  Routine ClosePopUps(Slide slide);
  void OpenFbPopUp(Slide slide);
  Routine CloseFbPopUp(Slide slide);
  bool opensOrdinarily() const;
  bool closesOrdinarily() const;
  void slideIn(ObjectRef popup, float y) const;
  void slideOut(ObjectRef popup) const;

  // Counters.
  Routine StartEnergyPlusAnimation(int oldValue, int newValue);

  // Buttons, and the ways back to the menus.
  Routine Btn_Clicked(ObjectRef button);
  void unlockNewEpisod();
  void unlockHalloween();
  void continueGameplay();
  void onlevelComplete();
  Routine openShop(ShopOpening opening);
  // The shop's page for a player who has run short, sliding in in `time`.
  Routine outOfCoins(float time);
  Routine outOfGems(float time);

  // The games service.
  void GoogleServicesStuff(int check);
  Routine callGPGSPopUp();
  // Takes away the loading indicator of an operation that has answered, if one is shown.
  void onindicatorClose();

  // Goals.
  void goal_Complete(int slot);
  Routine goalAnimation();
  void fillNewData();

  std::vector<int> goalToComplete_;  // slots, in order of arrival
  size_t goalsShown_ = 0;            // how many of them have had their banner
  bool hasStarted_ = false;
  // The slide times of the latest open and close. Slides overlap, and each step of one reads them afresh.
  float openTime_ = kOpenOrdinary;
  float closeTime_ = kOpenOrdinary;
};

// Empty until the app hub has attached it.
inline Ref<s_touch_handler> menuHub() { return mainCamera()->get<s_touch_handler>(); }

}  // namespace game
