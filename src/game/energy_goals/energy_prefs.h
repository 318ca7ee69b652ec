#pragma once

#include "game/shell/preference.h"

namespace game::prefs {

inline constexpr TextPreference NoEnergyLastScreen{"NoEnergyLastScreen"};  // where the social login returns
inline constexpr IntPreference fb_once_showed{
    "fb_once_showed"};  // the launch that last offered a social login

}  // namespace game::prefs
