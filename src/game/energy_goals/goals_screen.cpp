// The goals screen: two columns of rows, the active goals first, then a heading and the completed ones.

#include "game/energy_goals/goals_screen.h"

#include <array>

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_goal);

namespace {

constexpr float kColumnX = 3.2f;  // half the distance between the columns
constexpr float kLinePitch = 2.25f;
constexpr float kHeadingGap = 2.8f;
constexpr Vec3 kIconPlace{-2.29f, 0.25f, -0.4f};
constexpr float kCompletedIconY = 0;
constexpr std::string_view kDoneRow = "goal-row-done";  // quieter than an open goal's
constexpr float kHeadingZ = -0.03f;
constexpr float kSpinnerTurn = 720;
constexpr float kSpinnerTime = 10;
constexpr float kStripAlphaOpen = 0.35f;
constexpr float kStripAlphaClosing = 0.2f;
constexpr std::array kStrips{"part_1_blackStrip", "part_3_blackstrip"};

// Gives null for a unit outside the three currencies, and makeRow() then leaves the row's reward
// picture and number as they came.
const char* rewardSprite(int unit) {
  switch (static_cast<Currency>(unit)) {
    case Currency::Coins: return "coins-bg";
    case Currency::Gems: return "gems-bg";
    case Currency::Energy: return "energy-bg";
  }
  return nullptr;
}

std::vector<goals> readCompletedGoals() {
  std::vector<goals> completed;
  // The indices below follow the order of the SELECT list, so a column added in the middle shifts
  // them. Fields that are not read, such as limit, keep their defaults.
  for (const SqlRow& row :
       database().query("SELECT id, name, shortName, rewardUnit, rewardQty, dateCompleted "
                        "FROM goalInfo WHERE status = 1 ORDER BY dateCompleted DESC")) {
    completed.push_back({.id = row[0].asInt(),
                         .name = row[1].asText(),
                         .shortName = row[2].asText(),
                         .rewardUnit = row[3].asInt(),
                         .rewardQty = row[4].asInt(),
                         .status = 1,
                         .dateCompleted = row[5].asText()});
  }
  return completed;
}

}  // namespace

s_goal::s_goal() { listen("closeGoal", &s_goal::closeGoal); }

s_goal::~s_goal() { goal_active = false; }

void s_goal::load(const Fields& fields) { yval = fields.get("yval", yval); }

// Started under a name so that closeGoal() can stop it while it is still waiting.
void s_goal::onStart() { start(openGoals(), "openGoals"); }

Routine s_goal::openGoals() {
  // Serves as the template for the row icons: makeRow() duplicates it and activates the copy,
  // while the original stays hidden.
  child("black_box")->setActive(false);
  const ObjectRef spinner = child("FB_Load");
  // The two parts turn in opposite directions, 720 degrees in 10 seconds each, until the rows are
  // ready.
  rotateBy(spinner->child("FB_Load_1"), kSpinnerTurn,
           {.time = kSpinnerTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  rotateBy(spinner->child("FB_Load_2"), -kSpinnerTurn,
           {.time = kSpinnerTime, .ease = Ease::Linear, .loop = Loop::Repeat});

  goal_active = true;
  s_menu_scroll::do_click = 0;
  s_menu::newGoal = 0;
  setStrips(Color(1, 1, 1, 0));
  child("backGround/Cube")->sprite()->setAlpha(0);
  const ObjectRef heading = list()->child("goal_completed");
  heading->sprite()->setEnabled(false);
  heading->childAt(0)->setActive(false);

  co_await seconds(0.5);
  fadeCube(1, 0.3f);
  // Shorter than the 0.3 second fade, so the rows are built 0.7 seconds after opening, while the
  // cube is still fading in until 0.8.
  co_await seconds(0.2);

  setStrips(kWhite);
  heading->sprite()->setEnabled(true);
  heading->childAt(0)->setActive(true);
  // Counted before fillRows(), so that the bars already show the progress this visit adds.
  countGoal("goalScreen5", 1, GoalScope::UntilOneCompletes);

  fillRows();
  spinner->setActive(false);
}

// Builds the list from top to bottom, with yval as the running height that placeRows() lowers.
// From 2.2 with three active goals, the lines stand at 2.2 and -0.05, the heading at -2.3, and the
// first completed line at -5.1.
void s_goal::fillRows() {
  const ObjectRef list = this->list();
  const ObjectRef active = list->child("notCompleted");
  const ObjectRef completed = list->child("Completed");
  const Ref<Scroller> scroller = list->add<Scroller>();

  const std::vector<goals>& open = s_mainCamera::mlist_notCompletedGoals;
  for (int slot = 0; slot < std::ssize(open); ++slot) {
    const goals& goal = open[slot];
    // Scroller finds the key by the number in this name: "notcompleted_2" leads to rowKeys[1].
    // Names and keys must therefore be made in the same slot order. Completed rows lack the
    // "notcompleted" part, so a tap on them leads nowhere.
    const ObjectRef row = makeRow(goal, active, fmt::format("notcompleted_{}", slot + 1), kIconPlace.y);
    const ObjectRef bar = row->child("precBG1/precentage");
    // Progress can exceed the limit, so 7 of 5 is clamped to a full bar, and a limit of 0 gives an
    // empty bar instead of a division by zero.
    const float share =
        goal.limit > 0 ? std::clamp(float(goal.currentValue) / float(goal.limit), 0.f, 1.f) : 0;
    bar->setLocalScale({share, 1, 1});
    scroller->rowKeys.push_back(goal.shortName);
  }

  mlist_Completed = readCompletedGoals();
  for (int index = 0; index < std::ssize(mlist_Completed); ++index) {
    const ObjectRef row =
        makeRow(mlist_Completed[index], completed, fmt::format("completed_{}", index + 1), kCompletedIconY);
    row->child("precBG1")->setActive(false);
    row->child("box")->sprite()->show(kDoneRow);
  }

  placeRows(active, true);
  const ObjectRef heading = list->child("goal_completed");
  heading->setLocalPosition({0, yval, kHeadingZ});
  yval -= kHeadingGap;
  heading->setActiveWithDescendants(!mlist_Completed.empty());
  // Without completed goals the heading is hidden and its gap is given back, so the list ends
  // where the active rows do.
  if (mlist_Completed.empty()) yval += kHeadingGap;
  placeRows(completed, false);
  // The cast drops the fraction towards zero: an end height of -7.35 is sent as -7.
  send(list, "setPos", static_cast<int>(yval));
}

// Prepares what both kinds of row share. The callers set the final position through placeRows(),
// and add the progress bar or the completed look themselves.
ObjectRef s_goal::makeRow(const goals& goal, ObjectRef parent, std::string name, float iconHeight) {
  const ObjectRef row = takeFromPool("goal_container");
  row->setParent(parent);
  row->setName(std::move(name));
  row->setLocalPosition({0, 0, 0});

  const ObjectRef icon = duplicate(child("black_box"));
  icon->setName("black_box");
  icon->setActive(true);
  icon->setParent(row->child("design_1"));
  icon->setLocalPosition({kIconPlace.x, iconHeight, kIconPlace.z});
  icon->sprite()->show(goal.shortName);

  row->child("0_image/1_go_btn")->setActive(false);
  setText(row->child("text_container_1/2_goal_text"), goal.name);
  if (const char* sprite = rewardSprite(goal.rewardUnit)) {
    row->child("0_image/reward_image")->sprite()->show(sprite);
    setNumber(row->child("text_container_1/3_reward_text"), goal.rewardQty);
  }
  return row;
}

// Two to a line, left first.
void s_goal::placeRows(ObjectRef container, bool stepAfterOddRow) {
  bool left = true;
  for (const ObjectRef& row : container->children()) {
    row->setLocalPosition({left ? -kColumnX : kColumnX, yval, 0});
    if (!left) yval -= kLinePitch;
    left = !left;
  }
  // After an odd count the last line holds a left row and has not been stepped past. The active
  // rows need that step to keep the heading off their last line; the completed rows have nothing
  // below them.
  if (stepAfterOddRow && !left) yval -= kLinePitch;
}

void s_goal::setStrips(Color color) {
  for (const char* strip : kStrips) child(strip)->sprite()->color = color;
}

// Starts from the cube's present alpha, so a close during the fade-in does not begin with a jump
// to full. The sprite reference is tested at each step, as the tween runs on after this call
// returns.
void s_goal::fadeCube(float alpha, float time) {
  const Ref<Sprite> cube = child("backGround/Cube")->sprite();
  tweenValue(
      object(), cube->color.a, alpha,
      [cube](float value) {
        if (cube) cube->setAlpha(value);
      },
      linear(time));
}

// Closes towards whichever screen lies beneath. Over the lab map the menus are released at once;
// otherwise the power screen is brought back after the goals screen has slid out.
Routine s_goal::closeGoal() {
  // Comes first: a close within the opening 0.7 seconds would otherwise let openGoals() go on to
  // fill the rows of a closing screen.
  stop("openGoals");
  setStrips(Color(0, 0, 0, kStripAlphaClosing));
  fadeCube(0, 0.3f);
  const ObjectRef list = this->list();
  stopTweens(list);
  list->setActive(false);

  if (labMapScreen()->active()) {
    s_menu::episod_rays = true;
    closePopup(object(), kCloseOrdinary);
    goal_active = false;
    s_levelPower::markLeft();
    s_menu_scroll::release();
    send(mainCamera(), "update_Data");
    setStrips(Color(1, 1, 1, kStripAlphaOpen));
    co_return;
  }

  // The power screen is under it.
  closePopup(object(), kStacked);
  goal_active = false;
  co_await seconds(kStacked);
  s_levelPower::levelPower_Active = true;
  const ObjectRef power = powerScreen();
  // Moved to the right edge position before openPopup(), with its height and depth kept.
  power->setPosition({kOffRight, power->position().y, power->position().z});
  if (power->active()) {
    co_await seconds(kStacked);
    send(power, "showData");
  } else {
    co_await seconds(0.2);
    // Activated before the message is sent, since this branch finds the screen inactive. An active
    // one is sent "showData" instead.
    power->setActiveWithDescendants(true);
    send(power, "checkForPowerUnlock");
  }
  openPopup(power, kStacked);
  // Ends the 0 that openGoals() set, with 2 over a level and 1 in the menus, as
  // Scroller::callpowerScreen() does.
  s_menu_scroll::do_click = inLevel() ? 2 : 1;
}

}  // namespace game
