#pragma once

#include "game/shops/coin_shop.h"
#include "game/shops/zombie_shop.h"

namespace game {

// The coins-and-gems shop at the prices of the offer in force. The offers engine puts it on the shop object
// in place of the plain shop, which it puts back after its first way back.
class ShopDetails_discount : public ShopDetails_Weapon {
 public:
  static constexpr int totalinapp = 6;  // the packs of a page, from which offer ids count

  void loadShopScreen(int inAppValue, const std::string& /*offer*/) { LoadCoinData({inAppValue}); }

 protected:
  void applyTerms(CataloguePack& pack) const override;
  bool hasVideoAndRescue() const override { return false; }
  // All six, a little smaller, so that the first fits beside the others.
  void arrangeSlots(ObjectRef screen, std::string_view button) const override;
  void afterReturn() override;
};

// The zombie-pack shop at the prices of the offer in force, put on an open shop in place of the plain one.
class s_zombieShop_discount : public s_zombieShop {
 public:
  static constexpr int totalinapp = 4;

 protected:
  void applyTerms(CataloguePack& pack) const override;
  bool offersVideo() const override { return false; }
};

}  // namespace game
