/*
 * Runs one popup in two modes, picked by halloweenPopUp: kCompleted gives the seasonal lab away,
 * any other value offers it for coins. The mode has to be in place before setUp reads it, and both
 * buttons branch on it again. The lab counts as open once its episod_status is 1, which setUp
 * stores for the gift and onYesClick for a purchase. From there Yes leads to the lab, and Later
 * hands control back to the panel or map underneath.
 */
#include "game/menus/seasonal_prompt.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/prompt_handover.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/results/leave_level.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(LabUnlock);

namespace {

constexpr float kYesX = 2.18f;
constexpr float kNoX = -2.06f;
constexpr float kGiftButtonsY = -0.928f;
constexpr float kGiftMessageY = 0.81f;
constexpr Vec3 kGiftNoteAt{0.138f, -2.21f, -1};
constexpr float kGiftNoteSize = 0.32f;
constexpr float kGiftMessageSize = 0.38f;  // one line
constexpr float kGiftDepth = -9;
constexpr float kGiftSheetDepth = -8;

constexpr std::string_view kLevelPanel = "level_completed";

struct Texts {
  std::string_view title, message, yes, no;
};

constexpr Texts kGiftTexts{"Bonus Halloween Levels Unlocked!", "Do You Want To Play The Bonus Levels Now?",
                           "Yes, Play Now", "Later"};
constexpr std::string_view kGiftNote =
    "Halloween Levels Are Significantly More Difficult,\nCan You Handle Them?";

bool seasonalLabOpen() { return prefs::episod_status[kSeasonalLab].get() == 1; }

}  // namespace

bool LabUnlock::doNeedLabConfirmation() {
  const int level = currentLevel();
  // Only a level that ends a lab has no remainder here. A level below the last unlocked one is a
  // replay and is turned away, while one equal to it still passes.
  if (level % kLevelsPerLab != 0 || level < prefs::last_unlocked_level.get(0)) return false;
  return !isLabOpen(labOf(level) + 1);
}

LabUnlock::LabUnlock() {
  allow_click = false;  // until it has set itself up
  onButton("btn_yes", &LabUnlock::onYesClick);
  onButton("btn_no", &LabUnlock::onNoClick);
  onBackKey(&LabUnlock::onNoClick, kQuietAtOnce);
}

void LabUnlock::onStart() { start(setUp()); }

Routine LabUnlock::setUp() {
  // Read once, so the price in the message is also the price that onYesClick checks and takes.
  coinsToUnlock = prefs::halloweenprice.get();
  s_menu_scroll::block();
  offer({"btn_yes", "", "blue-btn", kYesX}, {"btn_no", "", "blue-btn", kNoX});
  const ObjectRef yes = child("btn_yes");
  const ObjectRef no = child("btn_no");
  no->setLocalPosition({kNoX, yes->localPosition().y, -1});

  if (halloweenPopUp == kCompleted) {
    const ObjectRef message = child("message_text");
    // Copied before the message is moved and resized, and renamed so that setText still finds a
    // single "message_text".
    const ObjectRef note = duplicate(message);
    note->setName("note_text");
    note->setParent(object());
    note->setLocalPosition(kGiftNoteAt);
    note->text()->size = kGiftNoteSize;
    // Qualified because the member setText hides the free function of that name.
    game::setText(note, std::string(kGiftNote));
    message->setLocalPosition({message->localPosition().x, kGiftMessageY, message->localPosition().z});
    message->text()->size = kGiftMessageSize;
    yes->setLocalPosition({kYesX, kGiftButtonsY, yes->localPosition().z});
    no->setLocalPosition({kNoX, kGiftButtonsY, -1});
    // The gift is stored on showing, not on Yes, so a player who picks Later keeps the lab.
    // onYesClick relies on this when it checks that the lab is open.
    prefs::episod_status[kSeasonalLab].set(1);
    setText(std::string(kGiftTexts.title), std::string(kGiftTexts.yes), std::string(kGiftTexts.no),
            std::string(kGiftTexts.message));
  } else {
    setText("Bonus Halloween Mode Locked!", "Unlock Now", "Later",
            fmt::format("Beat Lab 8 To Unlock Now\nOr Play Right Now For {} Coins.", coinsToUnlock));
  }
  co_await seconds(0.3);
  allow_click = true;
}

// Each caption is found as the first child of its button, so that child has to stay first in the
// prefab.
void LabUnlock::setText(std::string title, std::string btnYes, std::string btnNo, std::string message) {
  game::setText(child("btn_yes")->childAt(0), std::move(btnYes));
  game::setText(child("btn_no")->childAt(0), std::move(btnNo));
  game::setText(child("message_text"), std::move(message));
  game::setText(child("title_text"), std::move(title));
}

Routine LabUnlock::onYesClick() {
  co_await seconds(0.5);
  // An open lab skips this branch, so it can't be charged for a second time.
  if (halloweenPopUp == kClicked && !seasonalLabOpen()) {
    if (canAfford(Currency::Coins, coinsToUnlock)) {
      // The price and the open lab are stored in the same tick, and so together.
      changeBalance(Currency::Coins, -coinsToUnlock);
      prefs::episod_status[kSeasonalLab].set(1);
      closePopup(object(), kCloseOrdinary);
      send(mainCamera(), "unlockHalloween");
    } else {
      closePopup(object(), kStacked);
      // The route is set before the camera is asked to open the shop.
      ShopDetails_Weapon::last_Screen = ShopRoute::SeasonalUnlock;
      send(mainCamera(), "OutOfCoins", kOpenOrdinary);
    }
    co_return;
  }
  // From here on only the gift inside a level continues.
  if (halloweenPopUp != kCompleted || !seasonalLabOpen() || !inLevel()) co_return;

  const ObjectRef levelPanel = find(kLevelPanel);
  const bool overAllLevels = static_cast<bool>(find(kAllLevelsPanel));
  // With the all-levels panel up, the level is left alone here, because onUnlockhalloween clears
  // it itself.
  if (!overAllLevels && levelPanel) {
    clearLevel();
    leaveToLabMap(levelPanel);
  }
  if (socialBackdrop()->active()) socialBackdrop()->setActive(false);
  co_await seconds(0.5);
  // The panel is looked up again because half a second has passed since overAllLevels was worked
  // out.
  if (find(kAllLevelsPanel)) co_return co_await onUnlockhalloween();
  closePopup(object(), kCloseOrdinary);
  menuHub()->Unlock_halloweenFrom_gamecomplete();
}

// From the finished game to the seasonal lab's levels.
Routine LabUnlock::onUnlockhalloween() {
  scr_MC_Play::clearOutcome();
  scr_MC_Play::newScore = 0;
  scr_MC_Play::maxScore = 0;
  // Taken from the current level before clearLevel runs further down.
  s_menu::episod_no = labOf(currentLevel());
  s_menu_scroll::do_click = 0;
  s_menu_scroll::menu_flag = true;
  co_await seconds(0.5);
  clearLevel();
  co_await seconds(0.5);
  s_levelPower::markLeft();
  co_await seconds(0.5);

  closePopup(object(), kCloseOrdinary);
  closePopup(find(kAllLevelsPanel), kCloseOrdinary);
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  enterMenus();
  s_menu::episod_rays = true;
  s_menu_scroll::pop_up_Flag = false;
  sceneObject("menu/main_screen")->setActiveWithDescendants(false);
  // The purchase sends the same message, so both ways into the lab meet in the camera's handler.
  send(mainCamera(), "unlockHalloween");
}

// For the gift, the panel underneath is told to carry on, the all-levels panel taking precedence
// over the level's own. For the coin offer, the map's popup flag and click state are released
// instead.
Routine LabUnlock::onNoClick() {
  if (halloweenPopUp == kCompleted) {
    if (!inLevel()) co_return;
    if (const ObjectRef panel = find(kAllLevelsPanel)) {
      send(panel, "setBool");
    } else if (const ObjectRef levelPanel = find(kLevelPanel)) {
      send(levelPanel, "setBool");
      send(levelPanel, "reassignData");
    }
    closePopup(object(), kStacked);
    if (socialBackdrop()->active()) socialBackdrop()->setActive(false);
    co_return;
  }
  co_await seconds(0.5);
  s_menu_scroll::pop_up_Flag = false;
  s_menu_scroll::do_click = 0;
  closePopup(object(), kCloseOrdinary);
  co_await seconds(0.5);
  // Cleared once more, in case the map took a click while the popup was closing.
  s_menu_scroll::do_click = 0;
}

void openSeasonalGift() {
  const ObjectRef sheet = socialBackdrop();
  if (!sheet->active()) showSheet(sheet, 1);
  // The sheet lies at -8 and the prompt at -9, which is nearer, so the prompt is drawn over it.
  sheet->setLocalPosition({0, 0, kGiftSheetDepth});
  const auto prompt = createAlert<LabUnlock>(kSeasonalPromptTemplate);
  if (!prompt) return;
  // Without this setUp would take the coin branch and show a price.
  prompt->halloweenPopUp = LabUnlock::kCompleted;
  const Vec3 at = prompt->owner().localPosition();
  prompt->owner().setLocalPosition({at.x, at.y, kGiftDepth});
  openPopup(prompt->object(), kOpenOrdinary);
}

}  // namespace game
