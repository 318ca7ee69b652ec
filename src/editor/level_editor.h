#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/level_file.h"

// The level editor's document and what its controls and keys do to it, without a window.
namespace editor {

// A placed piece: a level object, saved with the level.
struct Piece {
  game::LevelObject object;
  bool inGroup = false;  // picked while multi-select was on, and moved with the group
};

class LevelEditor {
 public:
  enum class Prompt { None, Save, Overwrite };
  enum class Row { Position, Rotation, Scale };

  static constexpr std::size_t kLongestLevelNumber = 25;  // characters in the text field
  static constexpr float kNudge = 0.01f;
  static constexpr float kTurn = 0.5f;  // degrees
  static constexpr float kGrowth = 0.05f;

  // `palette`: the names of the templates that a level may hold.
  LevelEditor(std::filesystem::path workingFolder, std::vector<std::string> palette);

  const std::vector<std::string>& palette() const { return palette_; }
  const std::vector<Piece>& pieces() const { return pieces_; }
  std::optional<std::size_t> selected() const { return selected_; }
  const Piece* selectedPiece() const { return selected_ ? &pieces_[*selected_] : nullptr; }
  const std::filesystem::path& workingFolder() const { return folder_; }

  // The level number as the author typed it; it is read only when it is used.
  std::string levelNumberText = "1";

  bool doMoveGroup = false;
  bool doSelectMultiple = false;
  int CopiedObject = 0;  // copies made since the selection was last cleared
  bool isSaved = false;
  bool isEdited = false;  // a level was read back since the last reset
  Prompt prompt = Prompt::None;
  std::filesystem::path FilePath;  // of the last save
  std::string message;             // what the author should know, shown until the next one

  // A clone of the palette piece, placed and selected. Nothing when a piece is selected already.
  void addFromPalette(const std::string& name, engine::Vec2 place);
  // A piece under the pointer: selected, or taken into the group while multi-select is on.
  void pick(std::size_t piece);
  // Space: clears the selection and the copy counter, and ends group moving.
  void clearSelection();
  void deleteSelected();
  // C: one copy, beside the source, until the selection is cleared.
  void copySelected();

  // A drag step: the group while it moves, else the selected piece, to the pointer.
  void dragTo(engine::Vec3 pointer);
  void toggleMoveGroup();
  void toggleMultiSelect();

  // The arrow keys, R, S and D. `left` and `right` tell which mouse buttons are held.
  void nudge(engine::Vec2 step);
  void turn(bool left);
  void grow(bool left, bool right);
  void shrink(bool left, bool right);
  // "Set" on a row. Returns false, changing nothing, unless all three fields are numbers.
  bool setRow(Row row, const std::string& x, const std::string& y, const std::string& z);

  void reset();
  // "Save": the file, or the overwrite prompt. Returns whether the file was written.
  bool save();
  // The overwrite prompt's "Yes" and "No". "No" marks the level saved all the same, the only way out unsaved.
  void answerOverwrite(bool overwrite);
  // "Edit": the level file's pieces, added to the scene. A file with any fault adds nothing.
  bool readBack();
  // "Play" when saved; else the save prompt opens and it returns false.
  bool mayPlay();

  // The number that the typed text stands for: digits only, once blanks around it are trimmed.
  static std::optional<int> levelNumber(std::string_view typed);
  std::filesystem::path levelPath(int level) const;

 private:
  void changed() { isSaved = false; }
  void endGroupMoving();
  void write();
  std::optional<int> requireLevelNumber(std::string_view otherwise);

  std::filesystem::path folder_;
  std::vector<std::string> palette_;
  std::vector<Piece> pieces_;
  std::optional<std::size_t> selected_;
  std::optional<engine::Vec2> groupAnchor_;  // the pointer at the last group drag step
};

// Writes beside the file and renames, so that a reader sees the old file or the new, never half of one.
void writeAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace editor
