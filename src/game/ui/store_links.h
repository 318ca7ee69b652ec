#pragma once

#include <string>
#include <string_view>

namespace game {

// True when this copy has no store for `link` to open: no web host is configured. The buttons that would open
// it then show their connection note, which says so instead of blaming the connection.
bool storeMissing(std::string_view link);

struct NoteText {
  std::string title;
  std::string message;
};

// What a connection note says: that the store is missing, just after storeMissing() found it so, else that
// there is no connection. Reading it clears the first.
NoteText connectionNoteText();

}  // namespace game
