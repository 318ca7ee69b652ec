/*
 * Reads the packs of one shop group from an XML resource and prepares their prices, ribbons and
 * numbers for display and purchase. readCatalogueGroup checks each row's slot, has readPack check
 * and convert its values, then sorts the packs and numbers them. The remaining functions work on
 * the finished packs or on their price and product strings.
 */
#include "game/shops/catalogue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/fields.h"
#include "game/common.h"

namespace game {
namespace {

constexpr int kValuesPerPack = 8;

struct GroupNames {
  std::string_view group;
  std::string_view pack;
};

GroupNames namesOf(PackGroup group) {
  switch (group) {
    case PackGroup::Coins: return {"Coins", "InAppCoins"};
    case PackGroup::Gems: return {"Gems", "InAppGems"};
    case PackGroup::Zombies: return {"Zombies", "InAppZombies"};
  }
  return {};
}

// Quantities are whole numbers: the buy reads the amount back from its label.
int wholeNumber(const Fields& value) {
  const std::optional<float> number = parseFloat(trim(value.content));
  // "12.5" fails because cutting it to 12 changes it. The test for a missing number comes first,
  // as the others read it.
  if (!number || *number < 0 || *number != static_cast<float>(static_cast<int>(*number))) {
    value.fail(fmt::format("\"{}\" is no whole number", value.content));
  }
  return static_cast<int>(*number);
}

int flag(const Fields& value) {
  const std::optional<int> number = parseInt(trim(value.content));
  if (!number) value.fail(fmt::format("\"{}\" is no flag", value.content));
  return *number;
}

CataloguePack readPack(const Fields& row, int slot) {
  // Has to come before the values are indexed below.
  if (std::ssize(row.children) != kValuesPerPack) row.fail(fmt::format("needs {} values", kValuesPerPack));
  // Values are told apart by position alone: 0 is the product id, 1 the details, 2 and 3 the new
  // and old quantity, 4 the price, 5 the ribbon, 6 and 7 the flags. Reordering a row's children
  // changes their meaning.
  const auto& values = row.children;
  const std::string price(trim(values[4].content));
  if (price != "BUY" && !parseFloat(price)) values[4].fail(fmt::format("\"{}\" is no price", price));
  const std::vector<std::string_view> words = split(values[5].content);
  if (words.size() > 2) values[5].fail("a ribbon holds two words at most");
  return {.slot = slot,
          .detail = {._inAppId = std::string(trim(values[0].content)),
                     ._consumaleStatus = flag(values[6]),
                     ._totalCount = static_cast<float>(wholeNumber(values[2])),
                     ._price = price,
                     ._details = values[1].content},
          .oldQuantity = wholeNumber(values[3]),
          .promotion = std::string(trim(values[5].content)),
          .bestValue = flag(values[7]) == 1};
}

}  // namespace

std::vector<CataloguePack> readCatalogueGroup(PackGroup group, std::string_view resource) {
  const auto [groupName, packName] = namesOf(group);
  std::vector<CataloguePack> packs;
  for (const Fields* groupFields : Fields::load(resource).childrenNamed(groupName)) {
    for (const Fields* row : groupFields->childrenNamed(packName)) {
      guarded([&] {
        const int slot = row->require<int>("Id");
        if (slot < 1 || slot > kMostPacksInAGroup) row->fail(fmt::format("Id {} has no slot", slot));
        if (std::ranges::any_of(packs, [&](const CataloguePack& pack) { return pack.slot == slot; })) {
          row->fail(fmt::format("Id {} is taken", slot));
        }
        // Added last, after the slot and all eight values have been checked.
        packs.push_back(readPack(*row, slot));
      });
    }
  }
  std::ranges::sort(packs, {}, &CataloguePack::slot);
  // Numbered from 0 in slot order, so the sort must come first. Slots 1, 3 and 4 get _Id 0, 1 and
  // 2, while packInSlot still goes by slot.
  for (int number = 0; CataloguePack & pack : packs) pack.detail._Id = number++;
  return packs;
}

// The result points into packs and holds only while that vector lives unchanged. An empty slot
// gives null.
const InAppDetail* packInSlot(const std::vector<CataloguePack>& packs, int slot) {
  const auto pack = std::ranges::find(packs, slot, &CataloguePack::slot);
  return pack == packs.end() ? nullptr : &pack->detail;
}

std::string priceLabel(const std::string& price) { return price == "BUY" ? price : "$" + price; }

// "BUY" is no number, so it is recorded as 0.
double recordedPrice(const std::string& price) { return parseDouble(price).value_or(0); }

std::optional<std::string> ribbonText(const CataloguePack& pack) {
  // The ribbon's own words win over bestValue, and two words go on two lines.
  const std::vector<std::string_view> words = split(pack.promotion);
  if (words.size() == 1) return std::string(words[0]);
  if (words.size() == 2) return fmt::format("{}\n{}", words[0], words[1]);
  if (pack.bestValue) return "Best\nValue";
  return std::nullopt;
}

int packNumber(std::string_view productId) {
  int number = digitsOf(productId).value_or(0);
  // From 11 up the last digit is dropped: 10 stays 10, 11 gives 1 and 102 gives 10.
  if (number >= 11) number /= 10;
  return number;
}

}  // namespace game
