#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/app_hub.h"
#include "game/shops/offers.h"

namespace game {

// What a shop shows and sells of one pack.
struct PackTerms {
  std::string productId;
  std::string price;      // as the catalogue writes it
  std::string promotion;  // the ribbon
};

// The terms of the pack in `slot` of a group of `packCount` under the offers in force, as a discounted shop
// fills its slots. An offer id counts from the last slot, and its price comes from the pack's row of
// `prices`. The offer id is the catalogue's with the discount step after `stepSeparator`. Without an offer,
// without a row, or for a discount the table has no column for, the catalogue's terms stand.
PackTerms offerTerms(PackTerms catalogue, int slot, int packCount,
                     const std::optional<std::vector<offer_discount>>& offers,
                     const std::vector<inapp_discount>& prices, std::string_view stepSeparator = "");

}  // namespace game
