#pragma once

#include <vector>

#include "game/common.h"
#include "game/services/video_offer.h"
#include "game/shops/catalogue.h"
#include "game/shops/shop_route.h"
#include "game/ui/popup.h"

namespace game {

// The shop's pages. The last two are for a player who has run short.
enum ShopPage { kCoinsPage = 1, kGemsPage = 2, kOutOfCoinsPage = 3, kOutOfGemsPage = 4 };

// What "LoadCoinData" takes: the page, and the time it slides in in.
struct ShopOpening {
  int page;
  float time = kOpenOrdinary;
};

// The coins-and-gems shop, on "otherScreen/inapp", which holds the open page as its only child. A pack that
// is tapped is credited at once, and the success popup then finishes the trade that sent the player here;
// leaving without one goes back through the return router (shop_router.cpp).
//
// The discounted shop derives from it: it changes the terms of each pack, shows every slot, has no video
// bonus, and hands the shop object back to this one after its way back.
class ShopDetails_Weapon : public Popup {
 public:
  static inline ShopRoute last_Screen{};         // where a shop returns to, and the trade it finishes there
  static inline std::string last_Screen_energy;  // "coins" or "gems": what an interrupted refill is paid in
  static inline bool XMlDownloaded = false;      // a copy of the catalogue was fetched in this run
  static inline bool purchaseFailed = false;

  ShopDetails_Weapon();
  void onDisable() override;

  void LoadCoinData(ShopOpening opening);
  // Credits the pack with that product id, and announces it.
  void OnPurchaseCompleted(const std::string& InApp_ProductId);

 protected:
  // The price and quantities that a pack of the catalogue is sold at here.
  virtual void applyTerms(CataloguePack& /*pack*/) const {}
  // The video bonus, and the rescue offers of a level that a shop opened over them waits on.
  virtual bool hasVideoAndRescue() const { return true; }
  // Where the filled slots stand: five in a row, slot 1 being filled but never offered.
  virtual void arrangeSlots(ObjectRef screen, std::string_view button) const;
  // At the end of every way back.
  virtual void afterReturn() {}

  bool onGemsPage() const { return isPressGems; }

 private:
  Routine prepare(ObjectRef screen, float time);
  Routine tapPack(ObjectRef buy);
  Routine tapVideo(ObjectRef button);
  void payVideoBonus();
  void videoFailed();
  Routine countUp(int from, int to);
  Routine leave(ObjectRef screen);
  // The return router: closes `go` and reopens what last_Screen names.
  Routine OnBackPress(ObjectRef go);

  ObjectRef openPage() const;

  ObjectRef _InAppCoins;
  ObjectRef _InAppGems;
  bool isPressCoins = false;
  bool isPressGems = false;
  int animateButton = 0;  // the back key asked: the router does not squash the back button
  std::vector<CataloguePack> packs_;
  bool packsShown_ = false;  // a tap before the packs are in place is ignored
  std::string InAppProductId;
  VideoOffer video_{this};
};

// The rescue offer that the level has open, which a shop opened from it lies over; none when there is none.
ObjectRef openRescueOffer();

}  // namespace game
