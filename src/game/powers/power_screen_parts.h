#pragma once

#include <array>
#include <string_view>

#include "game/common.h"
#include "game/powers/power_ids.h"

// What the power screen's files share: the names and places of its template, and its magic numbers.
namespace game {

inline constexpr size_t kSlotCount = 5;

// By power id - 1. A slot is made of one of them, moved into a holder "slots/power_n".
inline constexpr std::array<std::string_view, 5> kPowerButtonNames{"btn_trejectory", "btn_magnet", "btn_ttb",
                                                                   "btn_ghost", "btn_ttr"};
// The children of a power button.
inline constexpr int kAddButtonChild = 0;  // named "btn_plus", which is what a tap on the slot finds
inline constexpr int kBackgroundChild = 1;
inline constexpr int kPriceChild = 2;  // an icon, then the price

// Those that the screen sells and the help counts, by power id.
inline constexpr std::array kSoldPowers{power_id::kTrajectory, power_id::kMagnet, power_id::kGhost,
                                        power_id::kTapToRemove};

// Where sticky rests between levels: it is never sold before one.
inline constexpr int kStickyAtRest = 10;

// Any value of do_click above 1 holds the menus still while a level is on.
inline constexpr int kMenusHeldByLevel = 2;
inline constexpr int kMenusHeldOverResults = 3;

// Play, and the video beside it, between Play and the home button. Play keeps its place whether or not the
// video is offered, so that the button tapped most never moves.
inline constexpr Vec3 kPlayAlone{0, -3.53f, -1};
inline constexpr Vec3 kVideoButton{3.4f, -3.53f, -1};
inline constexpr float kLockedPlayAlpha = 0.4f;
inline constexpr Vec3 kArrowOnPlayRest{-2.84f, -3.5f, -2.8f};
inline constexpr float kArrowFadeTime = 0.55f;

// The backdrop that is raised over the screen, and what is raised with it in front of it.
inline constexpr float kBackdropForFreePower = -7.34f;
inline constexpr float kBackdropForEnergy = -7.5f;
inline constexpr Vec3 kBackdropRest{0, 0, -5.3f};
inline constexpr float kBackdropAlpha = 0.8f;
inline constexpr float kRaisedButtonZ = -3;
inline constexpr float kRestingButtonZ = -1;
inline constexpr float kRaisedHolderZ = -2;
inline constexpr float kRaisedEnergyZ = -2.3f;

// Where the overlay stands over the screen for a free power.
inline constexpr Vec3 kOverlayOverSlots{-2.91f, 1.13f, -5};

inline constexpr std::string_view kOverlayName = "0_energy_popup(Clone)0";

}  // namespace game
