#pragma once

namespace game {

// What a power's state may be. A positive state is a count of ready charges.
namespace power_state {
inline constexpr int kForSale = 0;  // offered for gems
inline constexpr int kNotOffered = -1;
inline constexpr int kUsed = -2;          // or in effect
inline constexpr int kFreeInEffect = -3;  // a newly introduced power
inline constexpr int kAwaitingPurchase = -5;

constexpr bool inEffect(int state) { return state < kNotOffered; }
}  // namespace power_state

}  // namespace game
