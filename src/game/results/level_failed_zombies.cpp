// The three zombies that mourn a lost level, in turns, for as long as the panel shows.

#include "game/results/level_failed.h"

namespace game {
namespace {

// The result may be null when the panel has no such zombie, and the callers then skip that turn
// without disturbing the timing.
ObjectRef zombieOf(ObjectRef panel, int number) {
  return panel->findDescendant(fmt::format("ZombieAnimation{}", number));
}

}  // namespace

void s_level_failed::showZombie(int number) {
  const ObjectRef zombie = zombieOf(object(), number);
  if (!zombie) return;
  zombie->sprite()->setEnabled(true);
  zombie->get<Animator>()->play(fmt::format("FailedZombie{}_", number));
}

void s_level_failed::hideZombie(int number) {
  const ObjectRef zombie = zombieOf(object(), number);
  if (!zombie) return;
  zombie->sprite()->setEnabled(false);
  zombie->get<Animator>()->stop();
}

// The second zombie groans, briefly.
Routine s_level_failed::mourn() {
  const ObjectRef zombie = zombieOf(object(), 2);
  const Ref<AudioSource> groan = zombie ? zombie->audio() : Ref<AudioSource>();
  if (groan) groan->play();
  co_await seconds(1);
  // Cuts a groan that outlasts its one second. The waits here and the 0.39 seconds before them
  // keep the second zombie up for 1.92 seconds.
  if (groan && groan->playing()) groan->stop();
  co_await seconds(0.53f);
}

Routine s_level_failed::play_animation() {
  co_await seconds(0.7f);
  showZombie(1);
  co_await seconds(0.7f);
  hideZombie(1);
  showZombie(3);
  co_await seconds(2.4f);
  hideZombie(3);
  // The first zombie belongs to the opening alone. From here the second and third alternate, one
  // round taking 6.72 seconds, and the loop has no exit of its own, so the routine lasts until it
  // is stopped from outside.
  for (;;) {
    showZombie(2);
    co_await seconds(0.39f);
    co_await mourn();
    hideZombie(2);
    showZombie(3);
    co_await seconds(4.8f);
    hideZombie(3);
  }
}

}  // namespace game
