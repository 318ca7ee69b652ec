// The two backup files, as a restore reads them: an Error is the only way to refuse one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/services/backup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  try {
    const game::LevelBackup levels(xml);
    (void)levels.highestLevel();
    (void)levels.results();
  } catch (const engine::Error&) {
  }
  try {
    const game::GoalBackup goals(xml);
    for (int id = 0; id < 70; ++id) (void)goals.completionDate(id);
  } catch (const engine::Error&) {
  }
  return 0;
}
