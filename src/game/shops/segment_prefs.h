#pragma once

#include "game/shell/preference.h"

// The keys of the player's segment and of the offers for it. Those the shops also write are in shop_prefs.h.
namespace game::prefs {

inline constexpr IntPreference setMultiplier{"setMultiplier"};        // days added to the time stamps
inline constexpr IntPreference Current_Category{"Current_Category"};  // copies of the segment's row
inline constexpr IntPreference user_type{"user_type"};
inline constexpr IntPreference isLoyal{"isLoyal"};

// The offers. Stamps are s_userCategory::getUnixTimeStamp() texts.
inline constexpr TextPreference conditionTimeStamp{"conditionTimeStamp"};  // the log of shop visits by day
inline constexpr TextPreference OfferActivatedForNonPurchasing{"OfferActivatedForNonPurchasing"};
inline constexpr IntPreference ConditionActivatedForNonPurchasing{"ConditionActivatedForNonPurchasing"};
inline constexpr IntPreference np_3_Activated{"np_3_Activated"};
inline constexpr IntPreference levle40ConditionLogged{"levle40ConditionLogged"};
inline constexpr IntPreference level40Conditionatlaunch{"level40Conditionatlaunch"};
inline constexpr TextPreference daysStuckon40{"daysStuckon40"};
inline constexpr TextPreference offerActivatedForRegularUsers{"offerActivatedForRegularUsers"};
inline constexpr IntPreference ConditionActivatedForRegular{"ConditionActivatedForRegular"};
inline constexpr IntPreference offerRegularActivated{"offerRegularActivated"};  // 1 running, 2 over
inline constexpr TextPreference offerRegulartimeStamp{"offerRegulartimeStamp"};
inline constexpr TextPreference offerForSharkUsersActivated{"offerForSharkUsersActivated"};
inline constexpr IntPreference ConditionActivatedForShark{"ConditionActivatedForShark"};
inline constexpr IntPreference offerSharkActivated{"offerSharkActivated"};  // 1 running, 2 over
inline constexpr TextPreference offerShartimeStamp{"offerShartimeStamp"};
inline constexpr TextPreference offerActivatedForWhales{"offerActivatedForWhales"};

}  // namespace game::prefs
