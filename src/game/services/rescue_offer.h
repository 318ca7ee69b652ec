#pragma once

#include "game/services/video_offer.h"
#include "game/ui/popup.h"

namespace game {

// What a level offers when its zombies run out while targets are left: more zombies, for gems or a video.
// The cannon creates one; it shows itself, and hands a granted rescue back to the cannon.
class RescueOffer : public Popup {
 public:
  std::string bg_sound;
  int required_gems = 5;
  bool chance_given = false;  // granted; a second grant is refused

  void load(const Fields& fields) override;
  void onStart() override;
  void onUpdate() override;

  // The shop over the offer has closed.
  void UpdateGemsValue();

 protected:
  explicit RescueOffer(Press gemsPress = {});

  // Before it takes taps: the balance, the buttons as the video allows, the gift.
  virtual void prepare();
  // Where "btn_shopyes" stands when no video can be offered.
  virtual Vec3 soleButtonPlace() const = 0;
  virtual void chooseGift() {}
  // The preferences that tell the cannon what it is given.
  virtual void writeGrant() = 0;
  // Whether a tap on "btn_yes" that finds no video has sent the offer away; else a toast says why.
  virtual bool leaveForMissingVideo() { return false; }
  // A video that this offer showed was not watched to its end.
  virtual void videoNotWatched() { allow_click = true; }
  // The gem shop has just opened over the offer.
  virtual void shopOpened();
  // From the grant until the offer slides out.
  virtual float grantCloseDelay() const;

  Routine giveUp();
  bool closing() const { return closing_; }

 private:
  Routine watchVideo();
  Routine payGems();
  Routine giveUpByBackKey();
  void VideoEndEvent();
  Routine videoResponce();
  Routine waitOutShop();
  // The level was decided behind the offer.
  bool levelHasEnded() const;

  VideoOffer video_{this};
  bool isVieoEndCalled = false;  // the video's reward has been taken
  bool closing_ = false;
};

// The first offer: two zombies.
class s_secondChanceVideo_0 : public RescueOffer {
 protected:
  using RescueOffer::RescueOffer;

  Vec3 soleButtonPlace() const override { return {0, -1.3f, -0.3f}; }
  void writeGrant() override;
};

// The older first offer, for 3 gems. Nothing opens it. It shows no balance, puts up the video-error alert
// when there is no video, and gives up on any failed video.
class s_secondChanceVideo : public s_secondChanceVideo_0 {
 public:
  s_secondChanceVideo();
  void onEnable() override;
  void onDisable() override;

 protected:
  void prepare() override {}
  bool leaveForMissingVideo() override;
  void videoNotWatched() override;
  void shopOpened() override;
  float grantCloseDelay() const override { return 0; }
};

// A later offer: two zombies and a ghost zombie, or three zombies and the magnet or the trajectory line.
class s_secondChanceVideo_1 : public RescueOffer {
 public:
  bool isGhostPower = true;

 protected:
  Vec3 soleButtonPlace() const override { return {0, -2, -0.3f}; }
  void chooseGift() override;
  void writeGrant() override;
};

// The cannon of the running level, or nothing.
ObjectRef levelCannon();

}  // namespace game
