#include "playtest/commands/level_entry.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/new_power_popup.h"
#include "game/powers/power_hint.h"
#include "game/powers/power_overlay.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/powers/tutorial_overlay.h"
#include "game/shell/labs.h"
#include "game/shops/new_zombie_popup.h"
#include "game/social/social_handler.h"
#include "playtest/command.h"
#include "playtest/screen.h"
#include "playtest/solution.h"

namespace playtest {
namespace {

using game::scr_MC_Play;
using game::SocialHandler;

constexpr const char* kSettling = "the strip slides or redraws itself";

// The map's own screen and the HUD over it. Anything else that can be tapped in view takes the taps meant
// for the map where it lies, such as a screen still sliding away.
std::optional<std::string> whatCoversMap() {
  static constexpr std::string_view kMapParts[] = {"menu/main_screen", "menu/buttons", "menu/btn_energy"};
  for (const engine::ObjectRef& object : tappableObjects()) {
    const std::string path = object->path();
    const auto within = [&](std::string_view part) {
      return path.starts_with(part) && (path.size() == part.size() || path[part.size()] == '/');
    };
    if (std::ranges::none_of(kMapParts, within)) return fmt::format("{} covers it", path);
  }
  return std::nullopt;
}

// The grid taps a level through the menu hub's dispatch; until it has its buttons, this does what that tap
// does.
void dispatchGridTap(int level) {
  game::setCurrentLevel(level);
  game::s_menu_scroll::do_click = 1;
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  game::setLevelGridLive(false);
  game::openPowerScreen();
}

std::string slotOf(int level) { return fmt::format("level_{}", (level - 1) % game::kLevelsPerLab + 1); }

// What a player would tap next on the way into the level, if anything is ready for a tap.
std::optional<std::string> nextTap(int level) {
  if (const auto news = engine::findFirst<game::s_newPowerUnlocked>()) {
    if (news->allow_click) return "btn_continue";
    return std::nullopt;
  }
  if (engine::findFirst<game::s_newZombieUnlock>()) {
    if (canReach("tapToContinue") || engine::find("tapToContinue")) return "frame";
    return std::nullopt;
  }
  const engine::ObjectRef screen = engine::find(game::kPowerScreenName);
  // From a result panel's Next it opens over the finished level.
  if (screen && !engine::isTweening(screen) && screen->position().x == 0) {
    const auto powers = screen->get<game::s_levelPower>();
    if (!powers->live() || !engine::find("btn_play")) return std::nullopt;
    const int free = powers->introducedPower();
    if (free != 0 && !powers->isSelected(free))
      return std::string(game::kPowerButtonNames[free - 1]) + "/btn_plus";
    // The energy note goes at a tap on its backdrop.
    if (powers->showsEnergyNote()) return "frame";
    if (canReach("btn_play")) return "btn_play";
    return std::nullopt;
  }
  if (const auto lesson = engine::findFirst<game::s_powerInstructions>(); lesson && game::inLevel()) {
    static constexpr std::pair<int, const char*> kLessonButtons[] = {
        {20, "btnPowSKIP"}, {32, "btnPowGZ"}, {40, "btnPowTTR"}};
    // Its button is tapped once the lesson has brought it forward, over the dimming.
    for (const auto& [level, button] : kLessonButtons) {
      if (game::currentLevel() == level)
        return canReach(button) ? std::optional<std::string>(button) : std::nullopt;
    }
    return "frame";
  }
  if (const auto hint = engine::findFirst<game::scr_GPPowerInst>()) {
    if (hint->allowClick && hint->allow == game::scr_GPPowerInst::kWaitingForTap) return "frame";
  }
  if (const std::optional<std::string> answer = answerPopup()) return answer;
  // A new lab opens on its grid, where the level is chosen.
  if (game::levelGridScreen()->active() && canReach(slotOf(level))) return slotOf(level);
  return std::nullopt;
}

}  // namespace

// What keeps the lab map from taking a tap, or nothing when it takes one. Live, uncovered, and at rest: a
// tap on a lab while the strip slides would land elsewhere.
std::optional<std::string> whyMapTakesNoTaps() {
  const auto map = engine::findFirst<game::s_menu_scroll>();
  if (!map || !map->live()) return "the map is not live";
  for (const char* cover : {"loadScreen", "curtain"}) {
    if (engine::find(cover)) return fmt::format("{} covers it", cover);
  }
  if (game::s_menu_scroll::pop_up_Flag) return "a popup covers it";
  if (engine::isTweening(map->object()) || game::s_menu::episod_rays || game::s_menu_scroll::menu_flag)
    return kSettling;
  if (game::s_menu_scroll::do_click != 0) return "its click lock is held";
  return whatCoversMap();
}

bool mapTakesTaps() { return !whyMapTakesNoTaps(); }

bool mapIsSettling() { return whyMapTakesNoTaps() == kSettling; }

bool canReach(std::string_view name) {
  return std::ranges::any_of(findObjects(name), [](const engine::ObjectRef& object) {
    return isInView(*object) && tapPointOf(*object).has_value();
  });
}

void chooseLevel(Player& player, int number) {
  expect(!game::inLevel(), "level {} is to be chosen from the menus", number);
  SocialHandler::specialMode = number > SocialHandler::specialModeLevel ? SocialHandler::kSeasonalMode : "";
  const std::string lab = fmt::format("episod_{}", game::labOf(number));
  const std::string slot = slotOf(number);
  const bool grid = number <= SocialHandler::specialModeLevel && !game::levelGridScreen()->active();
  if (grid && mapTakesTaps() && canReach(lab)) {
    player.tap(lab);
    player.waitUntil([] { return canReach("level_1"); }, 3);
    player.wait(0.5);
    if (!canReach(slot)) {
      constexpr engine::Vec2 kPageRight{4, -1}, kPageLeft{-4, -1};
      player.drag(kPageRight, kPageLeft, 0.3);
      player.waitUntil([&] { return canReach(slot); }, 1.5);
      player.wait(0.5);
    }
  }
  if (canReach(slot) && game::s_level_lock::level_end == game::lastLevelOf(game::labOf(number))) {
    player.tap(slot);
  } else {
    // A lab the map does not show yet, or a seasonal level: the grid's tap is made for it.
    dispatchGridTap(number);
  }
}

bool tapOnUntilArmed(Player& player, int number) {
  std::string lastTap;
  bool lessonCard = false;
  const bool armed = player.waitUntil(
      [&] {
        if (game::inLevel() && game::currentLevel() == number && (cannonIsArmed() || levelIsWon()))
          return true;
        // A level's lesson card is read and tapped away, as a player would.
        if (game::inLevel() && engine::findFirst<game::scr_Instructions>()) {
          armCannon(player);
          lessonCard = true;
          return true;
        }
        const std::optional<std::string> tap = nextTap(number);
        if (!tap) return false;
        lastTap = *tap;
        if (*tap == "frame") {
          player.tap(engine::Vec2{0, -2.5f});
        } else {
          player.tap(*tap);
        }
        player.wait(0.6);
        return false;
      },
      60);
  expect(armed, "level {} did not arm the cannon; the last tap was on {}", number,
         lastTap.empty() ? "nothing" : lastTap);
  return lessonCard;
}

std::optional<std::string> answerPopup() {
  // Each popup with the button that gets on with the game, in the order they stack.
  static constexpr std::pair<const char*, const char*> kAnswers[] = {
      {"PrivacyPolicy", "btn_Accept"},    {"review_Game", "btn_yes"},
      {"alertPopup", "btn_ok"},  // a note, such as the less-gore hint
      {"episodUnlocked", "btn_continue"}, {"ReloadFreeEnergy", "btn_ok"},  // the one free refill
  };
  for (const auto& [popup, button] : kAnswers) {
    const std::string path = fmt::format("{}/{}", popup, button);
    if (canReach(path)) return path;
  }
  return std::nullopt;
}

}  // namespace playtest
