/*
 * Shows the gifts of a rescue over the level, then hands them to the cannon and removes itself.
 * onStart lays out the pictures and counts at once and starts Reward1, which waits out the display
 * time. The rescue number, zombie count and PowerID must therefore be set before onStart runs.
 */
#include "game/play/video_reward_animation.h"

#include "game/play/cannon.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_NewVideoAnimation);

namespace {

constexpr int kFirstRescue = 1;
constexpr float kHandOver = 5;

// The plain cannon, or the barrel of the wheeled one.
Ref<scr_CannonMove> cannonOfLevel() {
  ObjectRef cannon = find("p_Cannon(Clone)");
  if (!cannon) {
    if (const ObjectRef wheeled = find("p_Cannon3Root(Clone)"))
      cannon = wheeled->findChild("p_Cannon3/p_Cannon");
  }
  return cannon ? cannon->get<scr_CannonMove>() : Ref<scr_CannonMove>{};
}

}  // namespace

void s_NewVideoAnimation::load(const Fields& fields) {
  fields.read("Power_1", Power_1);
  fields.read("Power_2", Power_2);
  fields.read("Power_3", Power_3);
  fields.read("mainbg", mainbg);
  fields.read("videoCount", videoCount);
}

void s_NewVideoAnimation::onStart() {
  showGifts();
  start(Reward1(), "Reward1");
}

// The layout follows the level's rescue number, not the offer that granted it.
void s_NewVideoAnimation::showGifts() {
  const ObjectRef gifts = child("gift_reward/power_objects");
  const ObjectRef zombiesAlone = gifts->child("power-2");
  const ObjectRef zombiesBeside = gifts->child("power-1");
  const ObjectRef power = gifts->child("power-3");
  // Any number but 1 counts as a later rescue, the default 0 included.
  const bool first = CurrentRescue == kFirstRescue;
  zombiesAlone->setActive(first);
  zombiesBeside->setActive(!first);
  power->setActive(!first);
  if (!first) {
    // PowerID 2 picks Power_2, for example. An id outside 1 to 3, or an empty name, leaves the
    // sprite with the picture it has.
    const std::string* picture = PowerID == 3   ? &Power_3
                                 : PowerID == 2 ? &Power_2
                                 : PowerID == 1 ? &Power_1
                                                : nullptr;
    if (picture && !picture->empty()) power->sprite()->show(*picture);
  }
  // Both counts are written, though only one of the two objects is active.
  for (const ObjectRef& gift : {zombiesAlone, zombiesBeside}) {
    if (const ObjectRef count = gift->findChild("count_text"))
      setText(count, fmt::format("+{}", NumberofZombie));
  }
}

Routine s_NewVideoAnimation::Reward1() {
  owner().audio()->playOnce(mainbg);
  owner().animator()->play(0);
  co_await seconds(kHandOver);
  // The cannon is looked up after the wait, so it is the one present at the hand-over.
  if (const Ref<scr_CannonMove> cannon = cannonOfLevel())
    cannon->AnimationUpdateWatch(NumberofZombie, PowerID, videoCount);
  CloseTap();
}

void s_NewVideoAnimation::CloseTap() { destroy(object()); }

}  // namespace game
