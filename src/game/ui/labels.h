#pragma once

#include "game/common.h"

namespace game {

// "12,345"
std::string withSeparators(int64_t amount);
// "07:12"
std::string asCountdown(float seconds);

// Of the text on `label`.
void setText(ObjectRef label, std::string text);
void setNumber(ObjectRef label, int64_t number);  // plain digits
void setAmount(ObjectRef label, int64_t amount);  // with separators

// Runs the label's amount from one value to another over `duration`: smoothly, or in `steps` even steps
// that each hold an equal share of it, the first on `from` and the last on `to`.
Routine countUp(ObjectRef label, int from, int to, float duration, int steps = 0);

}  // namespace game
