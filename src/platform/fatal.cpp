#include "platform/fatal.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace platform {

namespace {
bool failed = false;
}

void giveUp(std::string_view reason) {
  engine::logError(reason);
  engine::world().requestQuit();
  failed = true;
}

bool gaveUp() { return failed; }

}  // namespace platform
