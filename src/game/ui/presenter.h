#pragma once

#include "game/common.h"

namespace game {

// Slide times in seconds. Only the ordinary ones fade the backdrop and stop or restart the music; a dialog
// over another popup uses the stacked one both ways.
inline constexpr float kOpenOrdinary = 0.7f;
inline constexpr float kCloseOrdinary = 0.5f;
inline constexpr float kStacked = 0.3f;

// Where popups wait, and where they leave to.
inline constexpr float kOffRight = 20;
inline constexpr float kOffLeft = -20;

// The presenter's state, which every popup reads. The menu hub, s_touch_handler, presents the popups and
// carries it by name.
struct PresenterState {
  // False while a social screen is open, which then sees to the back key itself.
  static inline bool allow_backPress = true;
};

// What the presenter's messages carry: the popup, and the time it slides in or out in.
struct Slide {
  ObjectRef popup;
  float time;
};

// Hand the popup to the presenter with its slide time. The first returns what it made.
ObjectRef openPopup(std::string_view templatePath, float time = kOpenOrdinary);
void openPopup(ObjectRef popup, float time = kOpenOrdinary);
void closePopup(ObjectRef popup, float time = kCloseOrdinary);
// The same for a social screen, which slides over a sheet of its own and keeps the back key while open.
void openSocialScreen(ObjectRef screen, float time = kOpenOrdinary);
void closeSocialScreen(ObjectRef screen, float time = kCloseOrdinary);

// The dark sheets behind popups and behind social screens. They also keep taps from what they cover.
ObjectRef backdrop();
ObjectRef socialBackdrop();
// Switches a sheet on, and fades it from nothing to `alpha`; at once when `time` is 0.
void showSheet(ObjectRef sheet, float alpha = 1, float time = 0);

}  // namespace game
