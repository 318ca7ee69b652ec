/*
 * Carries one flag from the check of a link to the next note's wording; each check overwrites it,
 * so a link that opens clears an earlier finding.
 */
#include "game/ui/store_links.h"

#include "platform/device.h"

namespace game {
namespace {

bool noteIsForStore = false;

}  // namespace

bool storeMissing(std::string_view link) {
  noteIsForStore = !platform::device().links().canOpen(link);
  return noteIsForStore;
}

NoteText connectionNoteText() {
  const bool forStore = std::exchange(noteIsForStore, false);
  if (forStore) return {"Store Unavailable!", "This Copy Of The Game\nHas No Store To Open."};
  return {"Connection Error!", "There Is A Problem Connecting\n To The Internet."};
}

}  // namespace game
