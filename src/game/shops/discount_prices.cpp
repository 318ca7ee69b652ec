#include "game/shops/discount_prices.h"

#include <algorithm>

namespace game {
namespace {

// The table holds 0 to 70 per cent off in steps of ten; its last column is always empty.
constexpr int kLastDiscount = 79;

}  // namespace

PackTerms offerTerms(PackTerms catalogue, int slot, int packCount,
                     const std::optional<std::vector<offer_discount>>& offers,
                     const std::vector<inapp_discount>& prices, std::string_view stepSeparator) {
  if (!offers) return catalogue;
  const auto offer = std::ranges::find(*offers, packCount + 1 - slot, &offer_discount::id);
  if (offer == offers->end() || offer->discount < 0 || offer->discount > kLastDiscount) return catalogue;
  const auto row = std::ranges::find(prices, slot, &inapp_discount::id);
  if (row == prices.end()) return catalogue;
  const int step = offer->discount / 10;
  return {fmt::format("{}{}{}", catalogue.productId, stepSeparator, step),
          fmt::format("{:.7g}", row->discount_val[step]), fmt::format("{}% OFF", offer->discount)};
}

}  // namespace game
