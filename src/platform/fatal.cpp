/*
 * Keeps the reason for a fatal stop while the world winds down, then words it for the player. The
 * stored reason is also the mark that the run failed, so giveUp() needs a text that is not empty.
 */
#include "platform/fatal.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kRoomToRun = 1 << 20;  // bytes: less, and a store cannot be made or grow

std::string reason;

// The folder may not exist yet, so its nearest existing parent is measured, or the working
// directory if none is left. A failed measurement counts as not full.
bool diskIsFull(fs::path folder) {
  std::error_code failed;
  while (!folder.empty() && !fs::exists(folder, failed)) folder = folder.parent_path();
  const fs::space_info space = fs::space(folder.empty() ? fs::current_path() : folder, failed);
  return !failed && space.available < kRoomToRun;
}

}  // namespace

void giveUp(std::string_view why) {
  engine::logError(why);
  engine::world().requestQuit();
  reason = why;
}

bool gaveUp() { return !reason.empty(); }

const std::string& reasonForGivingUp() { return reason; }

std::string explainFailure(std::string_view why, const fs::path& dataFolder) {
  if (diskIsFull(dataFolder)) {
    return fmt::format(
        "There is no room left on the disk for your progress, in {}. Free some space, then start "
        "Grimsprawl again.\n\n({})",
        dataFolder.string(), why);
  }
  return fmt::format("Grimsprawl had to stop: {}", why);
}

}  // namespace platform
