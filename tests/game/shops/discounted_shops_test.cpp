/*
 * Plays the discounted shops from the player's side: an offer is activated, a shop is opened from
 * it, and the labels, balances and purchase history are checked. The offer decides which packs get
 * a cut price, and a purchase is stored under the pack's discounted id. Discount and plain shops
 * are components on the same object, so the tests also watch which one is present.
 */
#include "game/shops/discounted_shops.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/shops/offers.h"
#include "game/shops/player_segment.h"
#include "game/shops/shop_prefs.h"
#include "support/game_test.h"

using namespace game;

namespace {

std::string textOf(std::string_view path) { return find(path)->text()->value(); }

class DiscountedShops : public GameTest {
 protected:
  void SetUp() override {
    progress(12);
    launchToMap();
  }
  // The name must be set first: setoffers reads it to choose the packs and clears it afterwards,
  // so each offer has to be named anew.
  static void offer(std::string name, std::string discount) {
    prefs::offerActivated.set(name);
    s_newOffers::setoffers(discount);
  }
  std::string history() {
    return database()
        .queryValue("SELECT group_concat(inapp_Id || '/' || inapp_Price, ' ') FROM inapp_history")
        .asText();
  }
};

// Offer ids count from the last slot: of six packs, offers 3 and 4 are slots 4 and 3.
TEST_F(DiscountedShops, CoinShopSellsTheOfferPacksAtTheirPrice) {
  offer("offer_9_np", "30%");
  s_newOffers::setWeeklyOffer(kCoinsPage, "");
  wait(2);
  ASSERT_TRUE(shopContainer()->get<ShopDetails_discount>());
  struct Slot {
    int slot;
    std::string price;  // column 3 of the pack's row
    std::string ribbon;
  };
  // Slots 4 and 3 carry the offer's price and ribbon, while slot 5 is outside the offer and keeps
  // its catalogue texts.
  for (const Slot& each :
       {Slot{4, "$6.99", "30%\nOFF"}, Slot{3, "$3.49", "30%\nOFF"}, Slot{5, "BUY", "SUPER\nSALE"}}) {
    SCOPED_TRACE(each.slot);
    EXPECT_EQ(textOf(fmt::format("btnCoinsId_0{0}/coin_id_0{0}", each.slot)), each.price);
  }
  // Every pack is for sale here, the first too, and there is no video bonus.
  EXPECT_TRUE(find("btnCoinsId_01"));
  EXPECT_FALSE(find("btn-video"));

  run("tap btnCoinsId_04/btn_buy_04 \n wait 2");
  EXPECT_EQ(s_mainCamera::Coins, 2500);
  // The history keeps the discounted id, pack 4 with step 3 for 30 per cent, and the price shown
  // on the button, not the catalogue's.
  EXPECT_EQ(history(), "CoinsPack43/6.99");
  EXPECT_EQ(s_userCategory::record().userType, s_userCategory::kShark);
  run("tap btn_ok \n wait 2");
}

TEST_F(DiscountedShops, WayBackHandsTheShopToThePlainOne) {
  offer("offer_6_whale", "50%");
  s_newOffers::setClickedOffer("Gems", "");
  wait(2);
  EXPECT_EQ(textOf("btnGemsId_01/coin_id_01"), "$0.49");  // offer 6 of six
  run("tap btn_back \n wait 2 \n wait for map");
  // Leaving must remove the discount component and put the plain one back, otherwise the next
  // visit would still sell at offer prices.
  EXPECT_FALSE(shopContainer()->get<ShopDetails_discount>());
  ASSERT_TRUE(shopContainer()->get<ShopDetails_Weapon>());

  run("tap btn_gems \n wait 2.5");
  EXPECT_EQ(textOf("btnGemsId_02/coin_id_02"), "BUY");
  // The plain shop hides the first pack, which the discount shop had just offered, and shows the
  // video bonus again.
  EXPECT_FALSE(find("btnGemsId_01"));
  EXPECT_TRUE(find("btn-video"));
  run("tap btn_back \n wait 2 \n wait for map");
}

// Of four packs, offers 2, 3 and 4 are packs 3, 2 and 1, and an offer id takes its step after a point.
TEST_F(DiscountedShops, ZombieShopSellsTheOfferPackUnderItsOfferId) {
  // A value of 1 marks the free refill of the zombie pack as already given.
  prefs::ZPReload.set(1);
  run("device video complete \n wait 5 \n tap btn_shop_main \n wait 2");
  ASSERT_TRUE(find("zombie_shop(Clone)"));
  offer("offer_2_shark", "50%");
  s_newOffers::setClickedOffer("Zombies", "");
  wait(1);
  // The discount component is looked up on the zombie shop's own object, so the offer takes over
  // the open shop instead of opening another.
  ASSERT_TRUE(find("zombie_shop(Clone)")->get<s_zombieShop_discount>());
  EXPECT_EQ(textOf("btnCoinsId_03/coin_id_03"), "$2.49");
  EXPECT_EQ(textOf("btnCoinsId_02/coin_id_02"), "$1.49");
  EXPECT_EQ(textOf("btnCoinsId_01/coin_id_01"), "$0.49");
  EXPECT_FALSE(find("zombie_shop/mainContainer/videoContainer"));
  // Read before buying, since the pack adds its 60 zombies to whatever is already there.
  const int before = prefs::ZombiePack.get();
  run("tap btnCoinsId_03/btn_buy_03 \n wait 2.5");
  EXPECT_EQ(prefs::ZombiePack.get(), before + 60);
  // Pack 3 at step 5 is stored as "3.5", where the coin shop would have joined the digits without
  // a point.
  EXPECT_EQ(history(), "ZombiePack3.5/2.49");
  EXPECT_EQ(s_userCategory::record().userType, s_userCategory::kShark);
}

}  // namespace
