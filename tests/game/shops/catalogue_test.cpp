/*
 * Checks how rows of catalogue XML become packs, and how prices, ribbons and pack numbers are
 * derived from their texts. One test reads the shipped catalogue, another feeds made-up rows
 * through a replaced resource and compares both the surviving packs and the logged problems, and
 * the last calls the text helpers directly.
 */
#include "game/shops/catalogue.h"

#include "support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Catalogue : public LevelTest {
 protected:
  Catalogue() { launchEmpty(); }

  // Swaps the resource's content before reading it, so a test sees exactly the rows it passed and
  // nothing of the shipped catalogue.
  std::vector<CataloguePack> read(std::string_view rows) {
    replaceResource("TestInApp", fmt::format("<Resources><Coins>{}</Coins></Resources>", rows));
    return readCatalogueGroup(PackGroup::Coins, "TestInApp");
  }
  static std::string row(int id, std::string_view values) {
    return fmt::format("<InAppCoins Id=\"{}\">{}</InAppCoins>", id, values);
  }
  // Builds the eight values a row needs: the quantity is the third, the price the fifth and the
  // ribbon the sixth.
  static std::string values(std::string_view quantity, std::string_view price, std::string_view ribbon = "") {
    return fmt::format(
        "<a>CoinsPack1</a><a>Some Coins</a><a>{}</a><a>0</a><a>{}</a><a>{}</a><a>1</a><a>0</a>", quantity,
        price, ribbon);
  }
};

TEST_F(Catalogue, ShipsSixCoinAndGemPacksAndFourZombiePacksThatTopUpAnyTrade) {
  const auto coins = readCatalogueGroup(PackGroup::Coins);
  const auto gems = readCatalogueGroup(PackGroup::Gems);
  const auto zombies = readCatalogueGroup(PackGroup::Zombies);
  ASSERT_EQ(coins.size(), 6u);
  ASSERT_EQ(gems.size(), 6u);
  ASSERT_EQ(zombies.size(), 4u);
  // Slot 1 is never shown, so every visible pack must pay for a refill, the spins and a lab.
  for (size_t slot = 1; slot < 6; ++slot) {
    // The index counts from zero, so starting at 1 skips the first pack.
    EXPECT_GE(coins[slot].detail._totalCount, 450);
    EXPECT_GE(gems[slot].detail._totalCount, 20);
    EXPECT_TRUE(contains(coins[slot].detail._inAppId, "Coins"));
    EXPECT_TRUE(contains(gems[slot].detail._inAppId, "Gems") &&
                !contains(gems[slot].detail._inAppId, "Coins"));
  }
  EXPECT_GE(coins.back().detail._totalCount, 2500);
  for (const auto* group : {&coins, &gems, &zombies}) {
    for (const CataloguePack& pack : *group) {
      EXPECT_EQ(pack.detail._price, "BUY");
      // The number inside the product id must agree with the slot, or a purchase found by its id
      // would name another pack.
      EXPECT_EQ(packNumber(pack.detail._inAppId), pack.slot);
    }
  }
}

TEST_F(Catalogue, LogsAndSkipsARowThatDoesNotParseAndFindsPacksByTheirId) {
  // Rows 2, 4 and 5 each break one rule, and the second row 3 repeats a taken Id. Rows 1 and 3
  // remain, and the earlier row 3 wins with its 1200.
  const auto packs =
      read(row(1, values("250", "BUY")) + row(2, values("lots", "BUY")) + row(3, values("1200", "0.99")) +
           row(4, "<a>CoinsPack4</a>") + row(5, values("10", "free")) + row(3, values("5", "BUY")));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no whole number"), HasSubstr("needs 8 values"),
                                          HasSubstr("no price"), HasSubstr("Id 3 is taken")));
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packInSlot(packs, 3)->_totalCount, 1200);
  // _Id is 1 although the row's Id is 3, so it cannot stand in for the slot when looking up a
  // pack.
  EXPECT_EQ(packInSlot(packs, 3)->_Id, 1);
  EXPECT_EQ(packInSlot(packs, 2), nullptr);
}

TEST_F(Catalogue, ShowsPricesRibbonsAndPackNumbersAsTheShopsNeedThem) {
  EXPECT_EQ(priceLabel("0.99"), "$0.99");
  EXPECT_EQ(priceLabel("BUY"), "BUY");
  // "BUY" holds no amount, so it is recorded as 0.
  EXPECT_EQ(recordedPrice("BUY"), 0);
  EXPECT_EQ(recordedPrice("4.99"), 4.99);

  const auto ribbonOf = [](std::string promotion, bool best) {
    return ribbonText({.promotion = std::move(promotion), .bestValue = best}).value_or("none");
  };
  EXPECT_EQ(ribbonOf("SUPER SALE", true), "SUPER\nSALE");
  EXPECT_EQ(ribbonOf("SALE", false), "SALE");
  // A promotion of blanks counts as none, which lets the best value flag supply the ribbon; a real
  // promotion, as in the first case, outranks the flag.
  EXPECT_EQ(ribbonOf(" ", true), "Best\nValue");
  EXPECT_EQ(ribbonOf("", false), "none");

  // Coins10 is read whole, while Gems12 and Coins30 yield only their first digit, because a
  // discounted id carries its step after the pack number. An id without digits gives 0.
  for (const auto& [id, number] : {std::pair("Gems12", 1), {"Coins30", 3}, {"Coins10", 10}, {"Zombies", 0}}) {
    EXPECT_EQ(packNumber(id), number) << id;
  }
}

}  // namespace
}  // namespace game
