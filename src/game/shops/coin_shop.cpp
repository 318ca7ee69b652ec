/*
 * Runs the shop page for coins or for gems. A "LoadCoinData" message puts the page under the
 * shop's object, prepare fills its slots from the catalogue, and a tap on a pack goes through
 * tapPack to OnPurchaseCompleted, which credits the balance and raises the success popup. Two
 * flags guard the taps: allow_click is closed by the tap being served, and packsShown_ stays false
 * until packs_ belongs to the page in view. isPressGems tells every later step which of the two
 * pages is open, so it must be set before prepare starts.
 */
#include "game/shops/coin_shop.h"

#include "game/menus/connection_error.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/pack_slots.h"
#include "game/shops/purchase_records.h"
#include "game/shops/purchase_success.h"
#include "game/shops/shop_prefs.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kTapDelay = 0.5f;
constexpr float kCatalogueDelay = 0.7f;  // the page is sliding in meanwhile
constexpr int kVideoCoins = 25;
constexpr int kVideoGems = 1;
constexpr float kCountStep = 0.01f;
constexpr std::string_view kVideoCountClip = "coin-count";
constexpr Vec3 kSparklesAt{-1.15f, 0, -2};
constexpr float kBoxTextY = 0.5f;
constexpr Vec3 kPacksInView{-20, 0, 6};  // the template stands the packs 20 to the right

// The press itself does nothing because tapPack and tapVideo play the sound, punch the button,
// wait and lock for themselves. A tap they refuse therefore gives no feedback at all.
constexpr Press kPackPress{.wait = 0, .lock = false, .punch = false, .sound = false};

// The names that differ between the two pages.
struct Page {
  std::string_view templatePath;
  // A prefix: the two-digit slot follows it, as in "btnCoinsId_01".
  std::string_view button;
  std::string_view balance;
  // Hidden by prepare and shown only while countUp runs.
  std::string_view icon;
  ShopScreen screen;
  Currency currency;
};

constexpr Page kCoins{"prefab/coins_inApp",        "btnCoinsId_",
                      "btn_shop_coins/text_coins", "mainContainer/videoContainer/coin",
                      ShopScreen::Coins,           Currency::Coins};
constexpr Page kGems{"prefab/gems_inApp",       "btnGemsId_",
                     "btn_shop_gems/text_gems", "mainContainer/videoContainer/gems",
                     ShopScreen::Gems,          Currency::Gems};

const Page& pageOf(bool gems) { return gems ? kGems : kCoins; }

// The last two characters of "btn_buy_03".
int slotOf(ObjectRef buy) {
  // "btn_buy_03" gives "03", so 3. A shorter name or an ending that is no number gives 0, which
  // matches no pack because catalogue Ids start at 1.
  const std::string& name = buy->name();
  return name.size() < 2 ? 0 : parseInt(std::string_view(name).substr(name.size() - 2)).value_or(0);
}

}  // namespace

ShopDetails_Weapon::ShopDetails_Weapon() {
  rayLength = 10;
  listen("LoadCoinData", &ShopDetails_Weapon::LoadCoinData);
  listen("OnBackPress", &ShopDetails_Weapon::OnBackPress);
  onButton(
      "btn_back",
      [this](ObjectRef back) {
        markLeavingUnserved();
        start(OnBackPress(back->parent()), "OnBackPress");
      },
      kQuietAtOnce);
  onButtonsContaining("btn_buy_", &ShopDetails_Weapon::tapPack, kPackPress);
  onButtonsContaining("btn-video", &ShopDetails_Weapon::tapVideo, kPackPress);
  onBackKey([this] {
    if (!openPage()) return rearm();
    animateButton = 1;
    markLeavingUnserved();
    start(OnBackPress(openPage()), "OnBackPress");
  });
}

ObjectRef ShopDetails_Weapon::openPage() const {
  // The page is the only child this object ever holds, so the first child is enough. The empty
  // reference is what LoadCoinData takes as leave to open a page.
  return owner().childCount() > 0 ? owner().childAt(0) : ObjectRef();
}

void ShopDetails_Weapon::onDisable() {
  // A rescue offer under the shop is still waiting for its answer: it is told to refresh its gems,
  // and the cannon and touches stay off until it is done.
  if (!hasVideoAndRescue()) return;
  if (const ObjectRef offer = openRescueOffer()) {
    sendOptional(offer, "UpdateGemsValue");
    scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0;
  }
}

ObjectRef openRescueOffer() {
  for (const char* rescue : {"zombieRescueVideo_0(Clone)", "zombieRescueVideo_1(Clone)"}) {
    if (const ObjectRef offer = find(rescue)) return offer;
  }
  return {};
}

void ShopDetails_Weapon::LoadCoinData(ShopOpening opening) {
  const int inAppValue = opening.page;
  // Set before the check for an open page, so a second message while one is showing opens nothing
  // but makes the shop take taps again.
  allow_click = true;
  if (openPage()) return;
  const bool gems = inAppValue == kGemsPage || inAppValue == kOutOfGemsPage;
  // Pages 1 and 3 show coins, 2 and 4 show gems; any other number opens nothing.
  if (!gems && inAppValue != kCoinsPage && inAppValue != kOutOfCoinsPage) return;
  // Both flags are cleared before the template is made, so if that fails neither page counts as
  // open, and the visit is not counted either.
  isPressCoins = isPressGems = false;
  const ObjectRef page = instantiate(pageOf(gems).templatePath);
  if (!page) return;
  (gems ? _InAppGems : _InAppCoins) = page;
  (gems ? isPressGems : isPressCoins) = true;
  page->setActiveWithDescendants(true);
  page->setParent(object());
  prefs::shopVisitedCount.add(1);
  start(prepare(page, opening.time), "prepare");
}

Routine ShopDetails_Weapon::prepare(ObjectRef screen, float time) {
  const Page& page = pageOf(onGemsPage());
  // packs_ may still hold the packs of the page opened before, so taps must be refused until the
  // new ones are in.
  packsShown_ = false;
  recordShopVisit(page.screen);
  openPopup(screen, time);
  setAmount(screen->child(page.balance), balanceOf(page.currency));
  screen->child("mainContainer/videoContainer/btn-disablevideo")->setActive(false);
  screen->child(page.icon)->setActive(false);
  if (!hasVideoAndRescue()) screen->child("mainContainer/videoContainer")->setActive(false);

  co_await seconds(kCatalogueDelay);
  std::vector<CataloguePack> packs =
      readCatalogueGroup(page.screen == ShopScreen::Gems ? PackGroup::Gems : PackGroup::Coins);
  co_await nextTick();
  XMlDownloaded = false;
  for (CataloguePack& pack : packs) {
    // The terms are changed before the slot is drawn, and the changed pack is the one kept. The
    // price on the label, the product id a tap picks and the price that is recorded thus agree, in
    // a discounted shop too.
    applyTerms(pack);
    fillPackSlot(screen, pack, {.button = page.button, .boxTextY = kBoxTextY});
  }
  packs_ = std::move(packs);
  arrangeSlots(screen, page.button);
  screen->child("mainContainer")->setLocalPosition(kPacksInView);
  // LoadCoinData armed the shop; whatever disarmed it since, such as the back key, still holds.
  packsShown_ = true;
}

void ShopDetails_Weapon::arrangeSlots(ObjectRef screen, std::string_view button) const {
  // Only the button and its box are hidden; pack 1 stays in packs_.
  screen->child(fmt::format("mainContainer/{}01", button))->setActive(false);
  screen->child("mainContainer/container/box_1")->setActive(false);
}

Routine ShopDetails_Weapon::tapPack(ObjectRef buy) {
  // Taken in one step with closing allow_click below, with no wait between, so a double tap cannot
  // start two purchases.
  if (!allow_click || !packsShown_ || !buy->parent()) co_return;
  playOwnSound(object());
  allow_click = false;
  const int slot = slotOf(buy);
  const ObjectRef pack = buy->parent();
  punchButton(buy);
  if (const ObjectRef price = pack->findChild(slotPart("coin_id_", slot))) punchButton(price);
  const ObjectRef amountLabel = pack->findChild(slotPart("details_", slot));
  // The amount comes from the label on the page, not from packs_; without a label it is 0. It is
  // read before the wait and becomes the sum that is credited.
  const int amount = amountLabel ? amountShownIn(amountLabel) : 0;
  co_await seconds(kTapDelay);

  // Offline, a shop lying over a rescue offer shows just a toast and takes taps again. Elsewhere
  // an alert opens over the shop, and the two purchase locations are cleared because no purchase
  // follows.
  if (!s_mainCamera::isInternetAvailable()) {
    if (hasVideoAndRescue() && openRescueOffer()) {
      videoFailed();
      showNoInternetToast();
      co_return;
    }
    openAlert<s_connectionError>(kStacked);
    prefs::gemsIAPLocation.set("");
    prefs::coinIAPLocation.set("");
    co_return;
  }
  const InAppDetail* detail = packInSlot(packs_, slot);
  if (!detail) {
    allow_click = true;
    co_return;
  }
  const bool gems = onGemsPage();
  InAppProductId = detail->_inAppId;
  // OnPurchaseCompleted reads the amount back from this preference, so it must be set before that
  // call.
  prefs::ClickedInappValue.set(amount);
  prefs::clicked_inappItem.set(InAppProductId);
  prefs::ClickedInappUnit.set(gems ? "Gems" : "Coins");
  (gems ? prefs::firstGemsIAPClicked : prefs::firstCoinsIAPClicked).set(1);
  (gems ? prefs::gemsItemClickedCount : prefs::coinsItemClickedCount).add(1);
  OnPurchaseCompleted(InAppProductId);
}

void ShopDetails_Weapon::OnPurchaseCompleted(const std::string& InApp_ProductId) {
  // The kind is found by a piece of the product id, with "Coins" tried first, then "Gems", then
  // "LabPass"; an id holding two of them counts as the earlier one.
  const bool coins = contains(InApp_ProductId, "Coins");
  const bool gems = !coins && contains(InApp_ProductId, "Gems");
  const bool labPass = !coins && !gems && contains(InApp_ProductId, "LabPass");
  if (!coins && !gems && !labPass) {
    // Nothing this shop sells: nothing is recorded, and the shop takes taps again.
    logInfo(fmt::format("The shop sells no \"{}\"", InApp_ProductId));
    allow_click = true;
    return;
  }
  const int tier = coinOrGemTier(packNumber(InApp_ProductId));
  // The id alone does not say how much to credit: this is the amount the last tap stored.
  const int value = prefs::ClickedInappValue.get();
  Ref<s_congratulations> popup;
  if (labPass) {
    // A lab pass is recorded at price 0 and changes no balance.
    recordPurchase(InApp_ProductId, "LabPass", 0, tier);
    popup = createAlert<s_congratulations>();
    if (popup) popup->labPass(firstLockedLab().value_or(0));
  } else {
    // The search goes by the id as the shop sells it, so a discounted pack is recorded at its
    // discounted price. An id that is not among the packs, or a price of "BUY", is recorded as 0.
    const auto match =
        std::ranges::find(packs_, InApp_ProductId, [](const CataloguePack& p) { return p.detail._inAppId; });
    const double price = match == packs_.end() ? 0 : recordedPrice(match->detail._price);
    (coins ? prefs::coinsItemPurchasedCount : prefs::gemsItemPurchasedCount).add(1);
    recordPurchase(InApp_ProductId, coins ? "Coins" : "Gems", price, tier);
    changeBalance(coins ? Currency::Coins : Currency::Gems, value);
    (coins ? prefs::coinsPurchased : prefs::gemsPurchased).add(value);
    popup = createAlert<s_congratulations>();
    if (popup) popup->announce(coins ? "Coins" : "Gems", value);
  }
  prefs::ClickedInappUnit.set("");
  prefs::gemsIAPLocation.set("");
  prefs::coinIAPLocation.set("");
  // InApp_ProductId refers to this very string when tapPack makes the call, so clearing it empties
  // the parameter as well. Keep it last.
  InAppProductId.clear();
}

Routine ShopDetails_Weapon::tapVideo(ObjectRef button) {
  // packsShown_ is not asked here, since the bonus needs no catalogue. One of the two callbacks
  // opens allow_click again.
  if (!allow_click) co_return;
  playOwnSound(object());
  allow_click = false;
  punchButton(button);
  co_await seconds(kTapDelay);
  video_.show([this] { payVideoBonus(); }, [this] { videoFailed(); });
}

void ShopDetails_Weapon::payVideoBonus() {
  allow_click = true;
  const Page& page = pageOf(onGemsPage());
  const int bonus = onGemsPage() ? kVideoGems : kVideoCoins;
  // Read before the balance changes, so that the count starts from the old figure. The bonus is
  // paid at once and countUp only shows it: from 100 coins the label runs 101 to 125, in 25 steps
  // of 0.01 seconds.
  const int before = balanceOf(page.currency);
  changeBalance(page.currency, bonus);
  start(countUp(before, before + bonus), "countUp");
}

// Credits nothing and only takes taps again; tapPack uses it too when it is offline over a rescue
// offer.
void ShopDetails_Weapon::videoFailed() { allow_click = true; }

Routine ShopDetails_Weapon::countUp(int from, int to) {
  const ObjectRef screen = openPage();
  // The page may have closed by now; the bonus is already in the balance, so only the show is
  // skipped.
  if (!screen) co_return;
  const Page& page = pageOf(onGemsPage());
  const ObjectRef icon = screen->child(page.icon);
  const ObjectRef label = screen->child(page.balance);
  icon->setActive(true);
  if (const auto source = owner().audio()) source->playOnce(kVideoCountClip);
  if (const ObjectRef sparkles = instantiate("coin_collect", label->parent()))
    sparkles->setLocalPosition(kSparklesAt);
  const auto counting = label->audio();
  if (counting) counting->play();
  for (int shown = from + 1; shown <= to; ++shown) {
    setAmount(label, shown);
    co_await seconds(kCountStep);
  }
  if (counting) counting->stop();
  co_await seconds(1.5);
  icon->setActive(false);
}

REGISTER_COMPONENT(ShopDetails_Weapon);

}  // namespace game
