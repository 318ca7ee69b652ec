#pragma once

#include "game/common.h"

namespace game {

// What the touch hits, if it is in that phase during this tick.
ObjectRef touchedObject(TouchPhase phase = TouchPhase::Ended, float rayLength = kEndlessRay);

// The squash that answers a tap.
void punchButton(ObjectRef button);

// Plays the object's own audio source. Effects are muted as a whole while the sound is switched off.
void playOwnSound(ObjectRef object);
// Plays a clip on the main camera, where no popup mutes it.
void playSound(std::string_view clip);

}  // namespace game
