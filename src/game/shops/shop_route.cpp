/*
 * Translates between a return route and the text it is saved as, using one table for both
 * directions. Going to text, the route's number is the index; coming back, the table is searched
 * for the text.
 */
#include "game/shops/shop_route.h"

#include <algorithm>
#include <iterator>

#include "game/common.h"

namespace game {
namespace {

struct StoredName {
  ShopRoute route;
  std::string_view text;
};

// Saves hold these texts, so changing one orphans what was stored under it, even where it differs
// from the route's name, as "EpisodInApp" does.
constexpr StoredName kStoredNames[] = {
    {ShopRoute::None, ""},
    {ShopRoute::PowerScreen, "power_screen"},
    {ShopRoute::PowerScreenEnergy, "power_screen_Energy"},
    {ShopRoute::MainScreen, "MainScreen"},
    {ShopRoute::LevelScreen, "level_screen"},
    {ShopRoute::LevelCompleted, "level_completed"},
    {ShopRoute::LevelFailed, "level_failed"},
    {ShopRoute::ZombieCompleted, "zombie_Completed"},
    {ShopRoute::ZombieFailed, "zombie_Failed"},
    {ShopRoute::DailySpin, "dailySpin"},
    {ShopRoute::GoalClick, "goal_click"},
    {ShopRoute::GoalScreen, "goalScreen"},
    {ShopRoute::LabUnlockInApp, "LabUnlockInapp"},
    {ShopRoute::LabPassInApp, "EpisodInApp"},
    {ShopRoute::LabPassConnectionError, "labPassConnectionError"},
    {ShopRoute::SeasonalUnlock, "halloweenUnlock"},
    {ShopRoute::SeasonalLevelComplete, "halloweenLevelComplete"},
    {ShopRoute::ActiveGameplay, "active_gameplay"},
    {ShopRoute::GetMoreZombies, "getMoreZombies"},
    {ShopRoute::SocialZombieCompleted, "FB_zombie_Completed"},
    {ShopRoute::SocialZombieFailed, "FB_zombie_Failed"},
    {ShopRoute::AllLevelsCompleted, "allLevelCompleted"},
    {ShopRoute::LevelFailedZombies, "level-Failed-Zombies"},
    {ShopRoute::LevelFailedCoinGems, "level-Failed-CoinGems"},
    {ShopRoute::GamesSignIn, "GoogleSignInGP"},
    {ShopRoute::CrossPromotion, "MoreAppsVerification"},
};

// Stops the build if a row is missing or out of order, since storedName would then return another
// route's text.
static_assert(coversEveryRoute(kStoredNames));

}  // namespace

// PowerScreen is 1, so it reads the second row, "power_screen".
std::string_view storedName(ShopRoute route) { return kStoredNames[static_cast<std::size_t>(route)].text; }

// The match is exact, capitals included: "MainScreen" is found, while "mainscreen" is logged and
// gives none.
std::optional<ShopRoute> routeStoredAs(std::string_view text) {
  const auto found = std::ranges::find(kStoredNames, text, &StoredName::text);
  if (found != std::end(kStoredNames)) return found->route;
  logError(fmt::format("no way back is stored as \"{}\"", text));
  return std::nullopt;
}

}  // namespace game
