#pragma once

#include "game/common.h"

// How weapons move the tutorials on. A tutorial's objects may be gone already; then nothing happens.
namespace game {

void stopHintBlinking();
void removeAimGuide();

// At the first kill of a spike, a spiked box or an axe, and at its removal.
void advanceSpikeLesson(Behaviour& weapon);
void abandonSpikeLesson(const Behaviour& weapon);

}  // namespace game
