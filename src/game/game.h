#pragma once

namespace game {

// Puts the first scene into an empty world. The device must be set up.
void launch();

}  // namespace game
