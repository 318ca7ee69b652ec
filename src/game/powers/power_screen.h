#pragma once

#include <array>
#include <vector>

#include "game/powers/power_catalogue.h"
#include "game/services/video_offer.h"
#include "game/ui/popup.h"

namespace game {

// The screen before a level, where boosts are chosen. It is made once under "menu" and reused; each opening
// is asked for by "checkForPowerUnlock", which may first announce a new power or zombie.
// Its topics: power_screen.cpp (loading and drawing), _checks (openings and introductions), _taps (the
// buttons and paying), _start (starting the level), _video, _leaving.
class s_levelPower : public Popup {
 public:
  static inline std::vector<Power>
      mlist_power;  // the current level's rows; the level's power bar prices from them
  static inline bool levelPower_Active = false;  // it is the open screen
  static inline bool level_power_flag = false;   // asks it to load its data again
  // The prices of the boosts selected now, the introduced power's not counted.
  static inline float totalCoins = 0;
  static inline float totalGems = 0;

  s_levelPower();
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  // Every screen that takes over from this one says so here; only its openings set the flag.
  static void markLeft() { levelPower_Active = false; }
  // Reads the level's rows into mlist_power.
  static void loadLevelPowers(int level) { mlist_power = readLevelPowers(level); }
  // Every power state to "not offered", and sticky to its own rest value.
  static void reset_data();
  // The counters, the energy button, and the menus' click flags. It also gives the taps back.
  void showData();
  // The slots and Play to their rest, the slots hidden under the screen again.
  void resetAllValue();

  int introducedPower() const { return introducePowerId; }
  bool showsEnergyNote() const { return energyPopUp; }
  bool isSelected(int powerId) const;

 protected:
  bool takesInput() const override { return allow_click && !play_clicked; }
  bool takesBackKey() const override;

 private:
  // power_screen.cpp
  void findParts();
  Routine get_data();
  void power_init();
  void fillSlot(int slot, ObjectRef button, const Power& row);
  void drawSlot(ObjectRef button, bool selected);
  void lockPlay(bool locked);
  void showArrowOnPlay(bool shown);
  void lowerBackdrop();
  Routine SetTimer();
  Routine soundcheck();
  ObjectRef slotHolder(int slot) const;
  ObjectRef powerButton(int powerId) const;

  // power_screen_checks.cpp
  void checkForPowerUnlock();
  void callPowerUnlocked();
  void callZombieUnlocked();
  void onstartUp();
  Routine showPopUp();
  ObjectRef raiseBackdrop(float z);
  void raiseFreeSlot(int slot);
  void closeEnergyNote();
  ObjectRef makeOverlay();
  void checkForIntroducedPower();

  // power_screen_social.cpp
  void registerSocialButtons();
  Routine socialAfterPress(std::string message);
  Routine socialConnectionNote();

  // power_screen_taps.cpp
  void registerButtons();
  void tapSlot(ObjectRef addButton);
  void ChangeSpriteId(ObjectRef addButton, int index);
  void setSelected(int powerId, bool selected);
  // Deselects the boosts of a currency that the balance no longer covers.
  void dropUnaffordable();
  void sumTotals();
  // Given, not bought: the introduced power and the boost that a video won.
  bool isGift(int powerId) const { return powerId == introducePowerId || powerId == wonByVideo; }
  void showBalances();
  Routine sendToShopShort(Currency currency);
  Routine tapPlay();
  Routine tapHome(ObjectRef button);
  Routine tapEnergy(ObjectRef button);
  Routine tapShop(Currency currency);
  Routine tapHelp();
  Routine removeOverlay(bool shrink);
  void slideOut(float x, float time);
  void park();

  // power_screen_start.cpp, in the order that a start takes them.
  Routine startGamePlay(bool isVideo);
  int payForBoosts(bool isVideo);
  void charge(Currency currency, float& total, bool isVideo, bool& charged);
  void addVideoPowers();
  void spendEnergy();
  Routine dismissLesson();
  Routine handOverToBonusPopup();
  Routine buildLevel();
  void updateRetryCount();

  // power_screen_video.cpp
  void offerVideo();
  void videoButtonDisable();
  void OnWatchVideoClick();
  void VideoEndEvent();
  void HandleOnAdVideoFailed();
  void WatchPowerIdReturn();

  // power_screen_leaving.cpp
  Routine OnClose(ObjectRef button);
  Routine backToGoals();
  Routine backToGridFromMenus();
  Routine backToGridOverLevel();
  void unlockEpisod();

  int current_level = 0;
  ObjectRef popup;                 // the instruction overlay over the screen
  ObjectRef powerBlackImage;       // the backdrop, while it is raised over the screen
  std::array<ObjectRef, 5> power;  // the power buttons, by power id - 1
  bool magnetPower = false, stickyPower = false, trajectoryPower = false, ghostPower = false,
       ttbPower = false, ttrPower = false;
  bool play_clicked = false;  // Play or a way out was taken; nothing acts until the next slot building
  bool energyPopUp = false;   // the energy note is up, and a tap on the backdrop closes it
  int introducePowerId = 0;   // the power given free on this level
  int wonByVideo = 0;         // the boost that a video gave, free too, on this opening
  int powerContainer = 0;     // the free power's slot while the backdrop is raised for it
  bool allowSound = true;     // the selection sound has not played in the last half second
  ObjectRef menu, buttons, main_container;
  VideoOffer video_{this};
};

}  // namespace game
