#include "game/shops/shop_route.h"

#include <algorithm>
#include <array>

#include "game/common.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kShopRouteCount> kStoredNames = {
    "",
    "power_screen",
    "power_screen_Energy",
    "MainScreen",
    "level_screen",
    "level_completed",
    "level_failed",
    "zombie_Completed",
    "zombie_Failed",
    "dailySpin",
    "goal_click",
    "goalScreen",
    "LabUnlockInapp",
    "EpisodInApp",
    "labPassConnectionError",
    "halloweenUnlock",
    "halloweenLevelComplete",
    "active_gameplay",
    "getMoreZombies",
    "FB_zombie_Completed",
    "FB_zombie_Failed",
    "allLevelCompleted",
    "level-Failed-Zombies",
    "level-Failed-CoinGems",
    "GoogleSignInGP",
    "MoreAppsVerification",
};
// A route left out would stand as a second empty name.
static_assert(std::ranges::count(kStoredNames, std::string_view()) == 1);

}  // namespace

std::string_view storedName(ShopRoute route) { return kStoredNames[static_cast<std::size_t>(route)]; }

std::optional<ShopRoute> routeStoredAs(std::string_view text) {
  const auto found = std::ranges::find(kStoredNames, text);
  if (found != kStoredNames.end()) return static_cast<ShopRoute>(found - kStoredNames.begin());
  logError(fmt::format("no way back is stored as \"{}\"", text));
  return std::nullopt;
}

}  // namespace game
