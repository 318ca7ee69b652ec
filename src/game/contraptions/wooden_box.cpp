#include "game/contraptions/wooden_box.h"

#include "game/energy_goals/goals.h"
#include "game/play/game_play_object.h"

namespace game {
namespace {

constexpr Color kSawdust{0.69f, 0.37f, 0.04f, 1};
constexpr float kBlastDepth = -3;

// It goes with the level, should that be left before the routine can remove it.
ObjectRef takeEffect(std::string_view name, Vec3 place) {
  const ObjectRef effect = takeFromPool(name, place);
  if (effect) effect->add<GamePlayObject>();
  return effect;
}

}  // namespace

bool isWoodenBox(ObjectRef object) { return contains(object->tag(), "Objects_Wooden"); }

Routine breakWoodenBox(ObjectRef box, BoxBreak look) {
  if (box->doomed()) co_return;  // two blades met it at once
  destroy(box);
  const ObjectRef blast = takeEffect("a_BallBlast", {Vec2(box->position()), kBlastDepth});
  const ObjectRef splinters = takeEffect(box->tag(), box->position());
  if (blast && look.sawdust) blast->sprite()->color = kSawdust;
  if (splinters && look.sawdust) splinters->audio()->play();

  co_await seconds(1);
  destroy(blast);
  co_await seconds(2);
  destroy(splinters);
  countGoal("GP_WB_20");
}

}  // namespace game
