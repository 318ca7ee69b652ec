/*
 * Puts the offer in force over the plain shops by overriding single steps of them, while
 * offerTerms works out the id, price and ribbon of each pack. The coins-and-gems shop also spreads
 * all six slots and, after its way back, replaces itself with the plain shop.
 */
#include "game/shops/discounted_shops.h"

#include "game/shops/discount_prices.h"
#include "game/shops/offers.h"

namespace game {

REGISTER_COMPONENT(ShopDetails_discount);
REGISTER_COMPONENT(s_zombieShop_discount);

namespace {

// The slot and the quantities stay as the catalogue has them.
void takeTerms(CataloguePack& pack, const PackTerms& terms) {
  pack.detail._inAppId = terms.productId;
  pack.detail._price = terms.price;
  pack.promotion = terms.promotion;
}

PackTerms termsOf(const CataloguePack& pack) {
  return {pack.detail._inAppId, pack.detail._price, pack.promotion};
}

}  // namespace

void ShopDetails_discount::applyTerms(CataloguePack& pack) const {
  const auto& prices =
      onGemsPage() ? s_mainCamera::mlist_inappPricesGems : s_mainCamera::mlist_inappPricesCoins;
  // Slot 1 of 6 looks for offer id 6. At 30 per cent off the step is 3, so "3" is added to the
  // product id; the zombie shop adds ".3".
  takeTerms(pack, offerTerms(termsOf(pack), pack.slot, totalinapp, s_newOffers::mlistOffer_CoinGems, prices));
}

void ShopDetails_discount::arrangeSlots(ObjectRef screen, std::string_view button) const {
  // The page's slots stand 20 to the right of their place, as its container makes up for.
  constexpr float kMiddle = 20;
  constexpr float kPitch = 2.3f;
  constexpr float kScale = 0.85f;
  for (int slot = 1; slot <= totalinapp; ++slot) {
    // Centred on 3.5: slot 1 stands at 14.25 and slot 6 at 25.75.
    const float x = kMiddle + (slot - (totalinapp + 1) / 2.0f) * kPitch;
    for (const std::string& path : {fmt::format("mainContainer/{}0{}", button, slot),
                                    fmt::format("mainContainer/container/box_{}", slot)}) {
      const ObjectRef part = screen->child(path);
      part->setLocalX(x);
      part->setLocalScale({kScale, kScale, 1});
    }
  }
}

void ShopDetails_discount::afterReturn() {
  // The next opening is the plain shop's.
  const ObjectRef shop = object();
  // This component is gone after this line, so the shop object is fetched beforehand.
  destroy(Ref<Component>(this));
  shop->add<ShopDetails_Weapon>();
}

void s_zombieShop_discount::applyTerms(CataloguePack& pack) const {
  takeTerms(pack, offerTerms(termsOf(pack), pack.slot, totalinapp, s_newOffers::mlistOffer_Zombies,
                             s_mainCamera::mlist_inappPricesZombies, "."));
}

}  // namespace game
