#pragma once

#include <vector>

#include "game/services/video_offer.h"
#include "game/shops/catalogue.h"
#include "game/ui/popup.h"

namespace game {

// The zombie-pack shop, on a fresh copy of "prefab/zombie_shop" for each visit. A pack is credited to
// "ZombiePack" at once, and the success popup finishes the trade; closing goes back by
// ShopDetails_Weapon::last_Screen, to the menus, a result panel or the level under way.
//
// The discounted shop derives from it: it changes the terms of each pack, and has no video bonus.
class s_zombieShop : public Popup {
 public:
  s_zombieShop();
  void onEnable() override;

  // Called by "offerCheck". Both arguments are there for the offers, and unused.
  void loadShopScreen(int inAppValue = 0, const std::string& offer = "");

 protected:
  virtual void applyTerms(CataloguePack& /*pack*/) const {}
  virtual bool offersVideo() const { return true; }

 private:
  Routine buildPackList();
  Routine tapPack(ObjectRef buy);
  Routine tapVideo(ObjectRef button);
  Routine buy(int slot, int zombies);
  Routine crediting(std::string productId);
  void payVideoBonus();
  Routine countUp(int from, int to);
  Routine close();

  std::vector<CataloguePack> mListInAppZombiesDetail;
  std::string InAppProductId;
  bool isVieoEndCalled = false;  // this visit's video bonus is paid
  VideoOffer video_{this};
};

}  // namespace game
