#pragma once

#include "game/ui/alert.h"

namespace game {

// The note that there is no connection.
class s_connectionError : public Alert {};

}  // namespace game
