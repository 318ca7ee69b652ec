#pragma once

#include "game/shell/preference.h"

// The keys that only the menus keep.
namespace game::prefs {

inline constexpr IntPreference episodUnloockedCalled{"episodUnloockedCalled"};  // the last lab announced
inline constexpr IntPreference zeroEnergyHint{"0_energy_pop_up"};     // 1 once shown, 2 once dismissed
inline constexpr IntPreference arrowOnLevelNext{"arrowOnLevelNext"};  // the page arrows' hint was seen

}  // namespace game::prefs
