#include "game/shops/player_segment.h"

#include "platform/device.h"

namespace game {

std::string s_userCategory::getUnixTimeStamp() {
  constexpr std::chrono::hours kOrigin(8);
  const std::chrono::duration<double> stamp =
      platform::device().clock().now().time_since_epoch() - kOrigin + std::chrono::days(multiplier);
  return fmt::format("{:.15g}", stamp.count());
}

}  // namespace game
