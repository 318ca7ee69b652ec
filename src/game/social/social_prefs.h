#pragma once

#include "game/shell/preference.h"

namespace game::prefs {

inline constexpr IntPreference bragEnabledFB{"bragEnabledFB", 1};   // 0 after "don't show"
inline constexpr IntPreference FBLoginSuc{"FBLoginSuc"};            // the last login succeeded
inline constexpr IntPreference FBLoginSucFirst{"FBLoginSucFirst"};  // 1 after the first login, then 2
inline constexpr IntPreference labUnlockwithLogin{
    "labUnlockwithLogin"};  // the lab of a first login from a lab pass
inline constexpr IntPreference fbPostSuccessfully{"fbPostSuccessfully"};  // the lab whose share was paid
inline constexpr IntPreference FbLoggedIn{"FbLoggedIn"};                  // 1 after a login
inline constexpr TextPreference tickets{"tickets"};  // the senders of accepted lab passes, joined by "|"
inline constexpr IntPreference InvitedOnce{"InvitedOnce"};  // 0 while the first invite's bonus is due

}  // namespace game::prefs
