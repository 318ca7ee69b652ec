#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One pack of the shop catalogue, as the shops keep it.
struct InAppDetail {
  int _Id = 0;  // running number in the shop's list
  std::string _inAppId;
  int _consumaleStatus = 0;
  float _totalCount = 0;  // coins, gems or zombies
  std::string _price;     // a decimal, or "BUY"
  std::string _details;
  std::string _promo;  // never filled: the ribbon is written straight to its label
};

// The three groups of "InApp": the element of the group, and that of each of its packs.
enum class PackGroup { Coins, Gems, Zombies };

// Everything a row of the catalogue says, read by position.
struct CataloguePack {
  int slot = 0;  // its Id, which is the number of the button it fills
  InAppDetail detail;
  int oldQuantity = 0;  // shown struck through; 0 for none
  std::string promotion;
  bool bestValue = false;
};

inline constexpr int kMostPacksInAGroup = 9;

// The group's packs in catalogue order, Ids 1 upward. A row that does not parse is logged with its place and
// left out, and so is an Id above the slots a screen has.
std::vector<CataloguePack> readCatalogueGroup(PackGroup group, std::string_view resource = "InApp");

// The pack that fills `slot`, whatever the rows before it were.
const InAppDetail* packInSlot(const std::vector<CataloguePack>& packs, int slot);

// "$0.99", or "BUY" as it stands.
std::string priceLabel(const std::string& price);
// What a price text is recorded as, exactly as the catalogue has it: 0 for "BUY" or anything else that is no
// number.
double recordedPrice(const std::string& price);
// "SUPER SALE" is "SUPER\nSALE"; one word shows alone; empty or a blank is no ribbon.
std::optional<std::string> ribbonText(const CataloguePack& pack);

// The pack's place in its group, from the only digits of its product id: "Gems12" is 1. 0 without digits.
int packNumber(std::string_view productId);

}  // namespace game
