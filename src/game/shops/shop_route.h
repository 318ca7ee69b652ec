#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Where a shop, or an energy popup, returns to once the player is done there, and the trade it finishes.
// Every value has a way back in shop_router.cpp.
enum class ShopRoute : std::uint8_t {
  None,  // by the play mode: the level under way or the menus
  PowerScreen,
  PowerScreenEnergy,  // energy asked for on the power screen
  MainScreen,         // the menus' energy counter
  LevelScreen,        // the level grid
  LevelCompleted,     // energy asked for on the win panel
  LevelFailed,        // energy asked for on the loss panel
  ZombieCompleted,    // the zombie shop over the win panel
  ZombieFailed,       // the zombie shop over the loss panel
  DailySpin,
  GoalClick,
  GoalScreen,
  LabUnlockInApp,  // a lab bought for gems
  LabPassInApp,    // a lab bought by the lab pass
  LabPassConnectionError,
  SeasonalUnlock,
  SeasonalLevelComplete,
  ActiveGameplay,  // a zombie pack bought for the level under way
  GetMoreZombies,
  SocialZombieCompleted,
  SocialZombieFailed,
  AllLevelsCompleted,
  LevelFailedZombies,
  LevelFailedCoinGems,
  GamesSignIn,
  CrossPromotion,
};

inline constexpr int kShopRouteCount = static_cast<int>(ShopRoute::CrossPromotion) + 1;

// A table keyed by route holds one row for each, in the enumeration's order, so that a route is its own
// index.
template <class Row, std::size_t kRows>
constexpr bool coversEveryRoute(const Row (&rows)[kRows]) {
  if (kRows != kShopRouteCount) return false;
  for (int i = 0; i < kShopRouteCount; ++i) {
    if (rows[i].route != static_cast<ShopRoute>(i)) return false;
  }
  return true;
}

// The text a route is stored as, which older saves hold too.
std::string_view storedName(ShopRoute route);
// The route that stored text names; none, after logging it, for text that names no route.
std::optional<ShopRoute> routeStoredAs(std::string_view text);

}  // namespace game
