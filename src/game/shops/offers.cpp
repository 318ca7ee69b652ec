/*
 * Chooses a discount offer from the player's purchases, unlocked level and shop visits, and swaps
 * a shop's plain behaviour for its discounted one. CheckShopConditions sends the player to one
 * rule function by purchase count and user type. The rules share one log of days, mlist_timeStamp,
 * which serves a single condition at a time and is mirrored as text in conditionTimeStamp. Natural
 * visits raise the newest day in memory only, and pausing or quitting writes them out. Regular and
 * shark offers are stored by name, so later checks repeat them until a purchase clears them.
 * setoffers turns the name in offerActivated into discount lists.
 */
#include "game/shops/offers.h"

#include <algorithm>

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/discounted_shops.h"
#include "game/shops/player_segment.h"
#include "game/shops/segment_prefs.h"
#include "game/shops/shop_prefs.h"
#include "game/ui/presenter.h"

namespace game {

REGISTER_COMPONENT(s_newOffers);

namespace {

constexpr int kMaxDiscount = 70;
constexpr int kLogDaysNonPurchasing = 3;
constexpr int kLogDaysRegular = 2;
constexpr int kLevelOfNonPurchasingOffer = 40;
constexpr int kLevelOfFirstOffer = 34;
constexpr int kDaysStuckOn40 = 3;
constexpr int kDaysWithoutPurchase = 7;
constexpr int kOfferDays = 2;
// States of a timed offer. A stored 0 means it has not started, and the rules start one only from
// 0, so an offer that is over does not begin again.
constexpr int kRunning = 1;
constexpr int kOver = 2;

// Keeps empty parts: "a||b" gives "a", "" and "b", and empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t end; (end = text.find(separator, begin)) != std::string_view::npos; begin = end + 1)
    parts.emplace_back(text.substr(begin, end - begin));
  parts.emplace_back(text.substr(begin));
  return parts;
}

double stampValue(const std::string& stamp) {
  try {
    return std::stod(stamp);
  } catch (const std::exception&) {
    return 0;  // never stamped counts as oldest
  }
}

// Days since a stored stamp; a missing one is long ago.
double daysSince(const std::string& stamp) {
  // The result keeps its fraction, so twelve hours give 0.5. A missing stamp reads as 0 and yields
  // thousands of days, which passes every waiting period used here.
  return (stampValue(s_userCategory::getUnixTimeStamp()) - stampValue(stamp)) / s_newOffers::seconds_24Hours;
}

std::string stampDaysAgo(int days) {
  return fmt::format("{:.15g}",
                     stampValue(s_userCategory::getUnixTimeStamp()) - days * s_newOffers::seconds_24Hours);
}

// Dereferences the log without a test, so call it only after keepLog, which makes sure that there
// is one.
int naturalVisitsLogged() {
  int visits = 0;
  for (const averageCount& day : *s_newOffers::mlist_timeStamp) visits += day.shopNaturally;
  return visits;
}

// Keeps the log of `condition` going. Returns whether a day has passed since it began, when the visit test is
// due.
bool keepLog(const std::string& condition, int days) {
  auto& log = s_newOffers::mlist_timeStamp;
  // Only one condition has a log at a time, so a player who moves to another rule starts again
  // from zero visits.
  if (!log || log->empty() || log->front().condition != condition) s_newOffers::CreateList(condition, days);
  // A log just created has a front stamp of now and gives false, so the visit test has to wait for
  // a later check, more than 24 hours on.
  return daysSince(log->front().timeStamp) > 1;
}

// A day passed without the visit test firing: the log moves on.
void moveLogOn(const std::string& condition, int days) {
  auto& log = *s_newOffers::mlist_timeStamp;
  const double age = daysSince(log.front().timeStamp);
  // Once the newest day is at least as many days old as the log has entries, all of them have
  // fallen out of the window and the log begins afresh.
  if (age >= static_cast<int>(log.size())) return s_newOffers::CreateList(condition, days);
  log.back() = {s_userCategory::getUnixTimeStamp(), condition, 0, 0};
  // In a three-day log, a newest day that is 2.5 days old leaves a skipped day behind it. The two
  // older entries become today and yesterday, both with no visits, and the 2.5-day-old one sorts
  // to the end.
  if (log.size() == kLogDaysNonPurchasing && age >= 2) log[1] = {stampDaysAgo(1), condition, 0, 0};
  // Restores newest first, which countNaturalVisit and keepLog rely on when they use the front.
  // Days stamped "0" sort last and are the first to be replaced.
  std::ranges::sort(log, std::greater{}, [](const averageCount& day) { return stampValue(day.timeStamp); });
  prefs::conditionTimeStamp.set(s_newOffers::SetStringValue());
}

// Both copies have to go: with the text left in place, loadLog would bring the finished log back
// on resume.
void clearLog() {
  s_newOffers::mlist_timeStamp.reset();
  prefs::conditionTimeStamp.set("");
}

// A timed offer that runs for two days from its stamp, once.
bool timedOfferRuns(const IntPreference& state, const TextPreference& stamp) {
  // Nothing ends the offer at the moment its two days are up; the state changes to over at the
  // next call.
  if (state.get() == kRunning && daysSince(stamp.get()) >= kOfferDays) state.set(kOver);
  return state.get() == kRunning;
}

void startTimedOffer(const IntPreference& state, const TextPreference& stamp) {
  stamp.set(s_userCategory::getUnixTimeStamp());
  state.set(kRunning);
}

// Levels above 40, exactly 40, and up to 34 each have their own rule; levels 35 to 39 get no
// offer.
std::string nonPurchasingOffer() {
  const int level = prefs::last_unlocked_level.get();
  if (level > kLevelOfNonPurchasingOffer) {
    const std::string condition = "ConditionNonPurchasing";
    // Once the visit test has fired, this flag repeats the offer without a new log.
    if (prefs::ConditionActivatedForNonPurchasing.get() == 1) return "offer_7_np";
    if (!keepLog(condition, kLogDaysNonPurchasing)) return "";
    // Six natural visits across the logged days are needed; with five the log moves on instead.
    if (naturalVisitsLogged() <= 5) {
      moveLogOn(condition, kLogDaysNonPurchasing);
      return "";
    }
    prefs::ConditionActivatedForNonPurchasing.set(1);
    prefs::np_3_Activated.set(0);
    clearLog();
    return "offer_7_np";
  }
  if (level == kLevelOfNonPurchasingOffer) {
    if (daysSince(prefs::daysStuckon40.get()) < kDaysStuckOn40) return "";
    prefs::np_3_Activated.set(0);
    prefs::levle40ConditionLogged.set(1);
    return "offer_8_np";
  }
  if (level <= kLevelOfFirstOffer) {
    prefs::np_3_Activated.set(1);
    return "offer_9_np";
  }
  return "";
}

std::string regularOffer() {
  const bool offerOn = !prefs::offerActivatedForRegularUsers.get().empty();
  // Asked before the stored name is returned, so that an expired offer is marked over even when
  // the function leaves on the next line.
  if (timedOfferRuns(prefs::offerRegularActivated, prefs::offerRegulartimeStamp)) return "offer_4_regular";
  if (offerOn) return prefs::offerActivatedForRegularUsers.get();
  const std::string condition = "ConditionRegular";
  if (keepLog(condition, kLogDaysRegular)) {
    // Half the two-day total is the average per day, which must exceed 3: six visits give 3.0 and
    // fail, seven give 3.5 and pass.
    if (naturalVisitsLogged() * 0.5 > 3) {
      prefs::ConditionActivatedForRegular.set(1);
      clearLog();
      return "offer_5_regular_shark";
    }
    moveLogOn(condition, kLogDaysRegular);
  }
  // Unlike the log, this counter includes openings that were not natural, and recordPurchase sets
  // it back to 0.
  const int visits = prefs::visitShopScreen.get();
  if (visits > 3) return "offer_3_regular";
  if (daysSince(prefs::daysAfter_LastPurchase.get()) >= kDaysWithoutPurchase && visits < 4 &&
      prefs::offerRegularActivated.get() == 0) {
    startTimedOffer(prefs::offerRegularActivated, prefs::offerRegulartimeStamp);
    return "offer_4_regular";
  }
  return "";
}

std::string sharkOffer() {
  if (timedOfferRuns(prefs::offerSharkActivated, prefs::offerShartimeStamp)) return "offer_2_shark";
  if (!prefs::offerForSharkUsersActivated.get().empty()) return prefs::offerForSharkUsersActivated.get();
  const std::string condition = "ConditionShark";
  if (keepLog(condition, kLogDaysRegular)) {
    // Compares the total of both days, not an average, so the eighth natural visit passes.
    if (naturalVisitsLogged() > 7) {
      prefs::ConditionActivatedForShark.set(1);
      clearLog();
      return "offer_5_regular_shark";
    }
    moveLogOn(condition, kLogDaysRegular);
  }
  const user_Category& row = s_userCategory::record();
  // Without a visit there is no share of visits that bought.
  const bool buysOften = row.shopVisit > 0 && row.purchase_count * 100.0 / row.shopVisit >= 30;
  // Three purchases in ten visits give exactly 30 per cent and qualify; two in seven give about
  // 28.6 and do not.
  if (buysOften && prefs::offerSharkActivated.get() == 0) {
    startTimedOffer(prefs::offerSharkActivated, prefs::offerShartimeStamp);
    return "offer_2_shark";
  }
  return "";
}

// The mark is 0 until markLeavingUnserved raises it. From 1 upwards each check returns the offer
// and advances the mark, 1 to 2 and then to 3, where it stays. At 3, forgetClickedOffer and
// CheckShopConditions keep the clicked offer.
std::string whaleOffer() {
  const int leftEmptyHanded = prefs::whalesButNotPurchase.get();
  if (leftEmptyHanded < 1) return "";
  prefs::whalesButNotPurchase.set(leftEmptyHanded == 1 ? 2 : 3);
  return "offer_6_whale";
}

// Which discounts an offer gives, by offer id.
struct OfferPacks {
  std::vector<int> coinsAndGems;
  std::vector<int> zombies;
};

// The same offer name can give different packs: "offer_5_regular_shark" yields coin and gem ids 5
// and 6 for a shark but 3 and 4 for a regular player. A name not listed here yields empty lists.
OfferPacks packsOf(const std::string& offer, int userType) {
  static const OfferPacks kFew{{3, 4}, {2, 3}};
  static const OfferPacks kTop{{5, 6}, {4}};
  static const OfferPacks kMany{{3, 4, 5, 6}, {2, 3, 4}};
  if (offer == "offer_5_regular_shark") return userType == s_userCategory::kShark ? kTop : kFew;
  for (const char* name : {"offer_7_np", "offer_9_np", "offer_3_regular", "offer_4_regular"})
    if (offer == name) return kFew;
  if (offer == "offer_6_whale") return kTop;
  if (offer == "offer_2_shark" || offer == "offer_1_weeklyspecial") return kMany;
  return {};
}

// The shop object with the behaviour `Shop` on it, in place of whichever of the two it had.
template <class Shop>
Ref<Shop> shopWith() {
  const ObjectRef shop = shopContainer();
  shop->setActive(true);
  // The discounted behaviour is looked for first, since finding it settles both cases: it is
  // returned as it is, or destroyed and replaced by the plain one.
  if (const auto discounted = shop->get<ShopDetails_discount>()) {
    if constexpr (std::is_same_v<Shop, ShopDetails_discount>) return discounted;
    destroy(Ref<Component>(discounted));
    return shop->add<Shop>();
  }
  // With no discounted behaviour present, the plain shop is already in its normal state and is
  // returned without being rebuilt.
  if constexpr (std::is_same_v<Shop, ShopDetails_Weapon>) return shop->get<ShopDetails_Weapon>();
  if (const auto plain = shop->get<ShopDetails_Weapon>()) destroy(Ref<Component>(plain));
  return shop->add<Shop>();
}

void openDiscountedZombieShop(const std::string& offer) {
  const ObjectRef shop = find("zombie_shop(Clone)");
  if (!shop) return;
  // Swaps only once: with the discounted behaviour already on the shop, a further call changes
  // nothing, not even the offer shown.
  if (const auto plain = shop->get<s_zombieShop>(); plain && !shop->get<s_zombieShop_discount>()) {
    destroy(Ref<Component>(plain));
    shop->add<s_zombieShop_discount>()->loadShopScreen(1, offer);
  }
}

void slideLossPanelAway(float time, Ease ease) {
  if (const ObjectRef panel = find("level_failed(Clone)"))
    moveTo(panel, {.x = kOffLeft}, {.time = time, .ease = ease});
}

}  // namespace

void s_newOffers::onEnable() {
  loadLog();
  prefs::clickedPlayHeavenOffer.set("");
}

// An empty preference leaves the log in memory as it is. The log's length comes from the stored
// entries, not from the day count passed along.
void s_newOffers::loadLog() {
  const std::string stored = prefs::conditionTimeStamp.get();
  if (!stored.empty()) GetStringData(stored, kLogDaysRegular);
}

void s_newOffers::saveLog() {
  // Writes only over an existing entry, so a log that was cleared is not written back as the game
  // pauses or quits.
  if (prefs::conditionTimeStamp.get().empty() || !mlist_timeStamp || mlist_timeStamp->empty()) return;
  prefs::conditionTimeStamp.set(SetStringValue());
}

void s_newOffers::GetStringData(const std::string& prefsValue, int) {
  // The old log is dropped before parsing. If the first entry is malformed the log exists but is
  // empty, which is why its users test for both.
  mlist_timeStamp.emplace();
  for (const std::string& entry : split(prefsValue, '$')) {
    const std::vector<std::string> fields = split(entry, '|');
    if (fields.size() < 4) break;
    const auto natural = parseInt(fields[2]);
    const auto defined = parseInt(fields[3]);
    if (!natural || !defined) break;
    mlist_timeStamp->push_back({fields[0], fields[1], *natural, *defined});
  }
}

// Days are joined by '$' and fields by '|', as in
// "500|ConditionRegular|3|0$0|ConditionRegular|0|0", so a condition name must contain neither
// character. No log gives "".
std::string s_newOffers::SetStringValue() {
  std::string log;
  for (const averageCount& day : mlist_timeStamp.value_or(std::vector<averageCount>{})) {
    if (!log.empty()) log += '$';
    log += fmt::format("{}|{}|{}|{}", day.timeStamp, day.condition, day.shopNaturally, day.shopDefined);
  }
  return log;
}

// Does nothing until a rule has begun a log, so earlier visits are not made up for later.
void s_newOffers::countNaturalVisit() {
  if (mlist_timeStamp && !mlist_timeStamp->empty()) ++mlist_timeStamp->front().shopNaturally;
}

void s_newOffers::forgetClickedOffer() {
  weeklyOfferDiscount.clear();
  clickedOfferDiscount.clear();
  if (prefs::whalesButNotPurchase.get() != 3) prefs::clickedPlayHeavenOffer.set("");
}

// Replaces any log in place. For three days the stamps are now, "0" and "0", and the result is
// stored at once.
void s_newOffers::CreateList(const std::string& condition, int daysCount) {
  mlist_timeStamp.emplace();
  for (int day = 0; day < daysCount; ++day)
    mlist_timeStamp->push_back({day == 0 ? s_userCategory::getUnixTimeStamp() : "0", condition, 0, 0});
  prefs::conditionTimeStamp.set(SetStringValue());
}

std::string s_newOffers::CheckShopConditions() {
  prefs::OfferActivatedForNonPurchasing.set("");
  const user_Category& row = s_userCategory::record();
  if (row.userType >= s_userCategory::kShark) prefs::offerActivatedForRegularUsers.set("");
  if (row.userType == s_userCategory::kWhales) prefs::offerForSharkUsersActivated.set("");
  // recordPurchase raises this flag. It has to be handled before the rules run, because
  // regularOffer and sharkOffer would otherwise return the stored name from before the purchase.
  if (prefs::user_Purchased.get() == 1) {
    if (prefs::whalesButNotPurchase.get() != 3) {
      prefs::clickedPlayHeavenOffer.set("");
      clickedOfferDiscount.clear();
    }
    if (row.purchase_count > 0) {
      // A pack ends the running offer.
      for (const IntPreference& state : {prefs::offerRegularActivated, prefs::offerSharkActivated})
        if (state.get() == kRunning) state.set(kOver);
      prefs::offerActivatedForRegularUsers.set("");
      prefs::offerForSharkUsersActivated.set("");
      prefs::user_Purchased.set(0);
    }
  }

  std::string offer;
  // Tested before the user type, so a player whom setExisting_userCategory made a shark still gets
  // the non-purchasing rules until a purchase is counted.
  if (row.purchase_count == 0) {
    offer = nonPurchasingOffer();
    if (!offer.empty()) prefs::OfferActivatedForNonPurchasing.set(offer);
  } else if (row.userType == s_userCategory::kRegular) {
    offer = regularOffer();
    if (!offer.empty()) prefs::offerActivatedForRegularUsers.set(offer);
  } else if (row.userType == s_userCategory::kShark) {
    offer = sharkOffer();
    if (!offer.empty()) prefs::offerForSharkUsersActivated.set(offer);
  } else if (row.userType == s_userCategory::kWhales) {
    offer = whaleOffer();
    if (!offer.empty()) prefs::offerActivatedForWhales.set(offer);
  }
  if (!offer.empty() && offer != prefs::clickedPlayHeavenOffer.get()) s_mainCamera::increase_count = 0;
  return offer;
}

// Applies the level 40 wait without CheckShopConditions, and writes the offer's name directly. An
// argument of 0 turns the check off.
void s_newOffers::CheckGameLaunchConditions(int ToCheckOffer) {
  if (ToCheckOffer == 0 || prefs::last_unlocked_level.get() != kLevelOfNonPurchasingOffer) return;
  if (daysSince(prefs::daysStuckon40.get()) < kDaysStuckOn40) return;
  prefs::np_3_Activated.set(0);
  prefs::OfferActivatedForNonPurchasing.set("offer_8_np");
  s_mainCamera::increase_count = 0;
  prefs::level40Conditionatlaunch.set(1);
}

void s_newOffers::setWeeklyOffer(int inappValue, const std::string& offer) {
  if (inappValue != 0 || !find("zombie_shop(Clone)")) {
    shopWith<ShopDetails_discount>()->loadShopScreen(inappValue, offer);
  } else {
    openDiscountedZombieShop(offer);
  }
}

void s_newOffers::setClickedOffer(const std::string& callingScreen, const std::string& offer_discount) {
  if (callingScreen == "Zombies") return openDiscountedZombieShop(offer_discount);
  if (callingScreen == "level-Failed-CoinGems") {
    shopWith<ShopDetails_Weapon>()->LoadCoinData({kOutOfGemsPage});
    slideLossPanelAway(0.2f, Ease::Linear);
    return sendOptional(find("level_failed(Clone)"), "setBoolFalse");
  }
  if (callingScreen == "level-Failed-Zombies") {
    // Without the loss panel there is nothing to slide away, and no zombie shop is created.
    if (!find("level_failed(Clone)")) return;
    slideLossPanelAway(kStacked, Ease::InBack);
    ShopDetails_Weapon::last_Screen = ShopRoute::ZombieFailed;
    if (const ObjectRef shop = instantiate("prefab/zombie_shop")) {
      send(shop, "offerCheck");
      openPopup(shop);
    }
    return;
  }
  const bool atLaunch = callingScreen == "Gems-Launch" || callingScreen == "Coins-Launch";
  if (callingScreen != "Coins" && callingScreen != "Gems" && !atLaunch) return;
  if (atLaunch) s_menu_scroll::pop_up_Flag = true;
  shopWith<ShopDetails_discount>()->loadShopScreen(callingScreen == "Coins" ? kCoinsPage : kGemsPage,
                                                   offer_discount);
}

void s_newOffers::setoffers(const std::string& offer_string) {
  // Text without a '%' is parsed whole, and text that is not a number counts as 0.
  int discount = parseInt(offer_string.substr(0, offer_string.find('%'))).value_or(0);
  // Steps of ten, but a discount ending in 1 stands as it is.
  if (discount % 10 != 1) discount = std::min(discount / 10 * 10, kMaxDiscount);
  // For "45%" the discount becomes 40, for "80%" it is held at 70, and "21%" stays 21. Every pack
  // of the offer gets that same figure.
  const OfferPacks packs = packsOf(prefs::offerActivated.get(), s_userCategory::record().userType);
  mlistOffer_CoinGems.emplace();
  mlistOffer_Zombies.emplace();
  for (const int id : packs.coinsAndGems) mlistOffer_CoinGems->push_back({id, discount});
  for (const int id : packs.zombies) mlistOffer_Zombies->push_back({id, discount});
  // The name is used up here: a second call before it is set again finds no packs and leaves both
  // lists empty.
  prefs::offerActivated.set("");
}

}  // namespace game
