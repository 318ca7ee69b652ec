#pragma once

#include "game/services/video_offer.h"
#include "game/ui/popup.h"

namespace game {

// The older offer over a level about to be lost: go on with the zombie pack, watch a video for more zombies,
// or give up and see the loss panel. It counts down from 5 meanwhile, but waits at 0 for an answer.
class s_secondChance : public Popup {
 public:
  static constexpr int kCountFrom = 5;

  int time_val = kCountFrom;  // the seconds left on the countdown
  std::string bg_sound;       // once, as it opens

  s_secondChance();
  void load(const Fields& fields) override;
  void onStart() override;

 private:
  Routine startCountdown();
  Routine countdown();
  void stopCountdown();
  // The countdown's tick, which the ways on silence.
  Ref<AudioSource> tick() const;

  void goOnWithPack();
  Routine giveUp();
  Routine giveUpByBackKey();
  void watchVideo();
  void videoWatched();

  ObjectRef count_text;
  bool breakFlag = false;  // the countdown may run
  VideoOffer video_{this};
};

}  // namespace game
