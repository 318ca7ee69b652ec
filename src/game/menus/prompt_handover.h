#pragma once

#include "game/common.h"

namespace game {

inline constexpr std::string_view kAllLevelsPanel = "allLevelComplete(Clone)";

// How the review and feedback prompts leave a level: back to the all-levels panel when it is open, else on
// to the next level's power screen. The menu hub runs the hand-over, since the prompt is gone before it
// ends. Back to the panel, the prompt slides out in `close`, and `wait` later the panel slides in in `open`.
void leavePromptInLevel(ObjectRef prompt, float close, float wait, float open);

}  // namespace game
