#pragma once

#include "game/common.h"

namespace game {

// Switches analytics on once the player has consented. There is no analytics client: nothing is recorded
// or sent, and the game has no events of its own.
class FirebaseController : public Behaviour {
 public:
  static inline Ref<FirebaseController> Instance;
  static inline Event<> OnFirebaseInitializedEvent;

  bool FirebaseLiveFlag = true;
  bool firebaseInitialized = false;

  void load(const Fields& fields) override;
  void onCreate() override { Instance = this; }
  Routine InitializeFirebase();
  void InitFirebase();
};

// The device's country, as two lower-case letters; empty when unknown.
class CountryCode {
 public:
  std::string getCountryCode() const;
};

// An in-app review request, which the desktop does not have.
struct NativeReviewRequest {
  static void RequestReview() {}
};

}  // namespace game
