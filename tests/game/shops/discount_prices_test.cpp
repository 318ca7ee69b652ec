/*
 * Exercises offerTerms, which turns a pack's catalogue terms into discounted ones. It matches the
 * slot to an offer id counted from the last pack, picks a price from the table by the tens of the
 * discount, and builds a new product id and ribbon. Where a step finds nothing usable, the
 * catalogue terms come back unchanged.
 */
#include "game/shops/discount_prices.h"

#include <gmock/gmock.h>

using namespace game;

namespace {

// Each row is a slot and its prices, indexed by the tens of the discount: index 0 is the full
// price and index 3 the price at 30 per cent. The closing 0 at index 8 is no price to sell at.
const std::vector<inapp_discount> kPrices = {
    {2, {2.99f, 2.69f, 2.39f, 2.09f, 1.79f, 1.49f, 1.19f, 0.89f, 0}},
    {4, {4, 3.6f, 3.2f, 2.8f, 2.4f, 2, 1.6f, 1.2f, 0}},
};
const PackTerms kCatalogue{"grimsprawl.Coins4", "4.99", "BEST VALUE"};

}  // namespace

TEST(DiscountPrices, OfferTermsFollowTheTable) {
  using Offers = std::optional<std::vector<offer_discount>>;
  struct Case {
    const char* what;
    int slot, packCount;
    Offers offers;
    PackTerms expected;
  };
  // Slot 4 of 6 answers to offer 6 + 1 - 4 = 3. With 30 per cent the id gains a 3, "Coins43", and
  // column 3 of row 4 gives 2.8. At 35 the division by ten still picks column 3, but the ribbon
  // shows the 35 that was asked for.
  const Case cases[] = {
      {"no offers", 4, 6, std::nullopt, kCatalogue},
      {"an empty list", 4, 6, Offers{std::vector<offer_discount>{}}, kCatalogue},
      {"offer 3 is slot 4 of 6", 4, 6, Offers{{{3, 30}}}, {"grimsprawl.Coins43", "2.8", "30% OFF"}},
      {"a whole price has no point", 4, 6, Offers{{{3, 50}}}, {"grimsprawl.Coins45", "2", "50% OFF"}},
      {"35 per cent reads the column of 30",
       4,
       6,
       Offers{{{3, 35}}},
       {"grimsprawl.Coins43", "2.8", "35% OFF"}},
      {"the first of two entries counts",
       4,
       6,
       Offers{{{3, 10}, {3, 60}}},
       {"grimsprawl.Coins41", "3.6", "10% OFF"}},
      {"offer 7 matches no slot of 6", 4, 6, Offers{{{7, 30}}}, kCatalogue},
      {"no price row for the slot", 3, 6, Offers{{{4, 30}}}, kCatalogue},
      // The table has no column for these: the catalogue stands rather than a price of nothing or worse.
      {"80 per cent", 4, 6, Offers{{{3, 80}}}, kCatalogue},
      {"91 per cent", 4, 6, Offers{{{3, 91}}}, kCatalogue},
      {"a negative discount", 4, 6, Offers{{{3, -10}}}, kCatalogue},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const PackTerms terms = offerTerms(kCatalogue, each.slot, each.packCount, each.offers, kPrices);
    EXPECT_EQ(terms.productId, each.expected.productId);
    EXPECT_EQ(terms.price, each.expected.price);
    EXPECT_EQ(terms.promotion, each.expected.promotion);
  }
}

TEST(DiscountPrices, ZombiePacksPutAPointBeforeTheStep) {
  // Of four packs, offer 3 is pack 2.
  const PackTerms terms = offerTerms({"grimsprawl.zombies2", "2.99", ""}, 2, 4,
                                     std::vector<offer_discount>{{3, 50}}, kPrices, ".");
  // Offer 3 of four packs is slot 4 + 1 - 3 = 2, and 50 per cent is step 5, whose column in row 2
  // holds 1.49. The separator passed as the last argument goes between pack and step.
  EXPECT_EQ(terms.productId, "grimsprawl.zombies2.5");
  EXPECT_EQ(terms.price, "1.49");
  EXPECT_EQ(terms.promotion, "50% OFF");
}
