/*
 * Marks analytics as initialised and tells listeners, one tick after being asked, and reads the
 * device's country.
 */
#include "game/services/analytics.h"

#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(FirebaseController);

void FirebaseController::load(const Fields& fields) { fields.read("FirebaseLiveFlag", FirebaseLiveFlag); }

Routine FirebaseController::InitializeFirebase() {
  co_await nextTick();
  // Checked after the wait, so the second of two requests in one tick finds the work done.
  if (firebaseInitialized || !FirebaseLiveFlag) co_return;
  // With no client there is nothing whose dependencies could be missing.
  InitFirebase();
}

void FirebaseController::InitFirebase() {
  // Set before the event, so that listeners see it as true.
  firebaseInitialized = true;
  logInfo("Analytics are on, and record nothing");
  OnFirebaseInitializedEvent.raise();
}

std::string CountryCode::getCountryCode() const { return platform::device().system().country; }

}  // namespace game
