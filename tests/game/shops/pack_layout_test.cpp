// Each shop's packs, as the player sees them once they have slid in: a pack's description keeps clear of its
// picture above and its amount below, and an old amount keeps under the new, whatever the catalogue writes
// there.

#include "game/menus/screens.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Rect;

struct Shop {
  const char* name;
  const char* open;    // real taps, up to the open shop
  const char* button;  // the packs' prefix
  std::vector<int> slots;
};

void PrintTo(const Shop& shop, std::ostream* out) { *out << shop.name; }

class PackLayout : public GameTest, public testing::WithParamInterface<Shop> {};

Rect boundsOf(std::string_view path) {
  const engine::ObjectRef object = engine::find(path);
  if (!object) throw std::runtime_error(fmt::format("no {}", path));
  if (object->text()) return object->text()->bounds();
  return object->sprite()->bounds();
}

std::string shown(const Rect& rect) { return fmt::format("{:.2f}..{:.2f}", rect.min.y, rect.max.y); }

TEST_P(PackLayout, DescriptionsClearPicturesAndAmounts) {
  const Shop& shop = GetParam();
  progress(12);
  run("pref ZPReload int 1");
  launchToMap();
  run(shop.open);
  wait(3);
  for (const int slot : shop.slots) {
    SCOPED_TRACE(slot);
    const std::string pack = fmt::format("mainContainer/{}0{}", shop.button, slot);
    const Rect description = boundsOf(fmt::format("mainContainer/container/box_{}/box_text", slot));
    const Rect picture = boundsOf(pack + "/icon");
    const Rect amount = boundsOf(fmt::format("{}/details_0{}", pack, slot));
    EXPECT_LE(description.max.y, picture.min.y) << shown(description) << " under " << shown(picture);
    EXPECT_GE(description.min.y, amount.max.y) << shown(description) << " over " << shown(amount);
    if (const engine::ObjectRef old = engine::find(pack + "/RedCross-Image/old"); old && old->active()) {
      EXPECT_LE(old->text()->bounds().max.y, amount.min.y)
          << shown(old->text()->bounds()) << " over " << shown(amount);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shops, PackLayout,
                         testing::Values(Shop{"Coins", "tap btn_coins", "btnCoinsId_", {2, 3, 4, 5, 6}},
                                         Shop{"Gems", "tap btn_gems", "btnGemsId_", {2, 3, 4, 5, 6}},
                                         Shop{"Zombies", "tap btn_shop_main", "btnCoinsId_", {1, 2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
