/*
 * Fills the numbered pack slots of a shop screen from catalogue data, and reads an amount back out
 * of a label. The labels are found by child names built from the slot number, so the template's
 * names and child order must match those used here.
 */
#include "game/shops/pack_slots.h"

#include "game/ui/labels.h"

namespace game {
namespace {

constexpr size_t kLongestDescription = 50;
constexpr int kRibbonPicture = 2;  // the box's child that the ribbon text sits on
constexpr Color kOldAmount{0, 0, 0, 0.5f};

}  // namespace

// Slot 3 with "coin_id_" gives "coin_id_03". The boxes have no zero in their names, so they are
// not looked up through this.
std::string slotPart(std::string_view part, int slot) { return fmt::format("{}0{}", part, slot); }

void fillPackSlot(ObjectRef screen, const CataloguePack& pack, const SlotLayout& layout) {
  const ObjectRef button =
      screen->findChild(fmt::format("mainContainer/{}", slotPart(layout.button, pack.slot)));
  const ObjectRef box = screen->findChild(fmt::format("mainContainer/container/box_{}", pack.slot));
  // Both parts are checked before anything is written, so a slot is not left half filled when one
  // is missing.
  if (!button || !box) return reportMissing("child", slotPart(layout.button, pack.slot), screen->name());
  const InAppDetail& detail = pack.detail;

  setText(button->child(slotPart("coin_id_", pack.slot)), priceLabel(detail._price));
  const std::string amount = withSeparators(static_cast<int64_t>(detail._totalCount));
  setText(button->child(slotPart("details_", pack.slot)),
          layout.amountUnit.empty() ? amount : fmt::format("{}\n {}", amount, layout.amountUnit));

  const ObjectRef boxText = box->child("box_text");
  boxText->setLocalY(layout.boxTextY);
  setText(boxText, detail._details.substr(0, kLongestDescription));

  // A slot may be filled again, as a discount takes over an open shop.
  const auto ribbon = ribbonText(pack);
  const ObjectRef promotion = button->child(slotPart("promo_text_", pack.slot));
  promotion->setActive(ribbon.has_value());
  if (ribbon) setText(promotion, *ribbon);
  if (const ObjectRef picture = box->childAt(kRibbonPicture)) picture->setActive(ribbon.has_value());

  const ObjectRef struck = button->child("RedCross-Image");
  if (pack.oldQuantity > 0) {
    struck->setActive(true);
    const ObjectRef label = struck->childAt(0);
    setAmount(label, pack.oldQuantity);
    label->text()->color = kOldAmount;
  } else {
    // Needed on a refill, where the previous pack may have left its old amount showing.
    struck->setActive(false);
  }
}

int amountShownIn(ObjectRef amountLabel) {
  const std::string shown = amountLabel->text()->value();
  std::string digits;
  for (const char each : shown) {
    if (each >= '0' && each <= '9') digits += each;
  }
  // Nine digits at most keep the number within int, where std::stoi would throw on a larger one.
  // Digits in the unit would be read as part of the amount.
  return digits.empty() ? 0 : std::stoi(digits.substr(0, 9));
}

}  // namespace game
