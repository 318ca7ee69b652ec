// A level file, as the game and the editor read it: an Error is the only way to refuse one, and whatever was
// read is written so that it reads back the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "game/play/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  std::optional<game::LevelFile> level;
  try {
    level = game::LevelFile::parse(xml, "Level-1.xml");
  } catch (const engine::Error&) {
    return 0;
  }
  const game::LevelFile reread = game::LevelFile::parse(level->toXml(), "Level-1.xml");
  if (reread.objects != level->objects) __builtin_trap();
  return 0;
}
