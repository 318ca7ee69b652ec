#pragma once

#include "game/shell/preference.h"

// The keys that several areas of the game share. A key that belongs to one area is declared there, in this
// same namespace. Saved games depend on the spelling.
namespace game::prefs {

// Balances and prices.
inline constexpr FloatPreference TotalCoins{"TotalCoins"};
inline constexpr FloatPreference TotalGems{"TotalGems"};
inline constexpr IntPreference TotalEnergy{"TotalEnergy", 10};
inline constexpr IntPreference ZombiePack{"ZombiePack"};     // pack zombies owned
inline constexpr IntPreference energyGems{"energyGems", 9};  // the price of a refill
inline constexpr IntPreference dailySpinGems{"dailySpinGems", 10};
inline constexpr IntPreference halloweenprice{"halloweenprice"};  // in coins
// The free refill: empty until it is offered, "true" once offered, "reloaded" once taken.
inline constexpr TextPreference ReloadEnergy{"ReloadEnergy"};
inline constexpr IntPreference ZPReload{"ZPReload"};      // the free pack refill was given
inline constexpr IntPreference coinsSpend{"coinsSpend"};  // all ever spent, for the player's segment
inline constexpr IntPreference gemsSpend{"gemsSpend"};

// Moments, in the date form unless said otherwise.
inline constexpr TextPreference LocalTime{"LocalTime"};  // when the energy clock last counted
inline constexpr TextPreference FreeRetryTime{"FreeRetryTime"};
inline constexpr TextPreference labUnlockResponce{"labUnlockResponce"};
inline constexpr TextPreference daysCountTimeStamp{"daysCountTimeStamp"};  // Unix time

// Settings.
inline constexpr FloatPreference setVolume{"setVolume", 1};
inline constexpr IntPreference setSoundStatus{"setSoundStatus", 1};
inline constexpr IntPreference setMusicStatus{"setMusicStatus", 1};
inline constexpr IntPreference BloodStatus{"BloodStatus"};  // 1 is less gore

// Launches, consent and prompts.
inline constexpr TextPreference LoadBefore{"LoadBefore"};  // "true" after the first launch
inline constexpr IntPreference gameLoadCount{"gameLoadCount"};
inline constexpr IntPreference NewGDPRPrivacy{"NewGDPRPrivacy"};  // the privacy panel was accepted
inline constexpr IntPreference DoneReview{"DoneReview"};
inline constexpr IntPreference ShowSpotAdBanner{"ShowSpotAdBanner"};
inline constexpr IntPreference isSpotAdVisible{"isSpotAdVisible"};
inline constexpr IntPreference fb_once_showed_Done{"fb_once_showed_Done"};
inline constexpr TextPreference GPGS_status{"GPGS_status"};
inline constexpr IntPreference VERSIONCODE{"VERSIONCODE", 30};
inline constexpr IntPreference ExistingUser{"ExistingUser"};
inline constexpr IntPreference ActualGPGSSignIn{"ActualGPGSSignIn", 1};  // the signed-in notice is still due
inline constexpr IntPreference GoogleSignIn{"GoogleSignIn"};
inline constexpr IntPreference GoogleSignInGP{"GoogleSignInGP"};

// Progress. An "episod" is a lab, and lab 0 the seasonal one.
inline constexpr IntPreference last_unlocked_level{"last_unlocked_level", 1};
inline constexpr IntPreference last_level_reached{"last_level_reached", 1};
inline constexpr IntPreference last_played_level{"last_played_level", 1};
inline constexpr IntPreference active_episod{"active_episod", 1};
inline constexpr IntPreference episodToUnlock{"episodToUnlock"};
inline constexpr IntPreference episod_status{"episod_{}_status"};  // 1 once open
inline constexpr IntPreference episod_star{"episod_{}_star"};
inline constexpr IntPreference power_unlocked{"power_{}_unlocked"};  // by unlock number
inline constexpr IntPreference zombie_unlocked{"zombie_unlocked"};   // new zombies announced so far
inline constexpr IntPreference reduce_energy{"reduce_energy"};       // levels have begun to cost energy
inline constexpr IntPreference goalPrefs{"goalPrefs_{}"};            // the progress of the goal in slot n - 1
inline constexpr IntPreference TotalKilledZombie{"TotalKilledZombie"};

// Powers and zombies won by watching a video.
inline constexpr IntPreference getvideopower{"getvideopower"};
inline constexpr IntPreference videoghostpower{"videoghostpower"};
inline constexpr IntPreference videottrtpower{"videottrtpower"};
inline constexpr IntPreference videogatrescueorboost{"videogatrescueorboost"};
inline constexpr IntPreference isOtherPowerCalled{"isOtherPowerCalled"};
inline constexpr IntPreference RescueVideoGhostZombie{"RescueVideoGhostZombie", 1};
inline constexpr IntPreference RescueVideoZombie{"RescueVideoZombie"};

// Shop visits.
inline constexpr IntPreference DoneInapp{"DoneInapp"};  // the player has bought something
inline constexpr TextPreference shopVisit_Type{
    "shopVisit_Type"};                                      // "natural", or "defined" when sent by a shortage
inline constexpr IntPreference coinsEarned{"coinsEarned"};  // by play and goals
inline constexpr IntPreference gemsEarned{"gamesEarned"};
inline constexpr TextPreference coinIAPLocation{"coinIAPLocation"};
inline constexpr TextPreference gemsIAPLocation{"gemsIAPLocation"};

}  // namespace game::prefs
