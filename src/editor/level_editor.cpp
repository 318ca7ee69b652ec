/*
 * Keeps the level being edited and carries out each editing command on it. The pieces lie in one
 * vector and the selection is an index into it, so commands that add or remove pieces also set or
 * clear the selection. An edit marks the level unsaved through changed(), and a successful write
 * marks it saved, which is what mayPlay() asks. Saving goes from the typed number to a path and
 * then either straight to the file or through the overwrite prompt. Refusals and failures in
 * saving and reading are reported in message and not thrown.
 */
#include "editor/level_editor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

constexpr float kPieceDepth = -2;  // where the levels keep their pieces, among the zombies' flight depths
constexpr float kGapBesideCopy = 0.1f;  // a copy stands its width and this much to the right of its source

// Reads the whole file unchanged, in binary mode. It throws when the file cannot be opened, which
// readBack() turns into a message.
std::string readFile(const fs::path& file) {
  std::ifstream source(file, std::ios::binary);
  if (!source) throw engine::Error("cannot read {}", file.string());
  std::ostringstream text;
  text << source.rdbuf();
  return std::move(text).str();
}

}  // namespace

LevelEditor::LevelEditor(fs::path workingFolder, std::vector<std::string> palette)
    : folder_(std::move(workingFolder)), palette_(std::move(palette)) {}

// Accepts " 12 " as 12 and "007" as 7, and refuses "", "0", "-3" and "1234567". The limit of six
// digits keeps std::stoi within the range of int.
std::optional<int> LevelEditor::levelNumber(std::string_view typed) {
  constexpr std::size_t kMostDigits = 6;
  const std::string_view digits = engine::trim(typed);
  if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int number = std::stoi(std::string(digits));
  if (number < 1) return std::nullopt;
  return number;
}

fs::path LevelEditor::levelPath(int level) const { return folder_ / fmt::format("Level-{}.xml", level); }

std::optional<int> LevelEditor::requireLevelNumber(std::string_view otherwise) {
  const std::optional<int> level = levelNumber(levelNumberText);
  if (!level)
    message = fmt::format("\"{}\" is no level number, {}: type digits only, such as 12", levelNumberText,
                          otherwise);
  return level;
}

// The new piece becomes the selected one, so another palette click does nothing until the
// selection is cleared.
void LevelEditor::addFromPalette(const std::string& name, engine::Vec2 place) {
  if (selected_ || doSelectMultiple) return;
  changed();
  pieces_.push_back({.object = {.name = name, .position = {place, kPieceDepth}}});
  selected_ = pieces_.size() - 1;
}

// With multi-select on, each pick joins the group and becomes the selected piece. Otherwise a pick
// counts only while nothing is selected, so a click on a second piece does not steal the
// selection.
void LevelEditor::pick(std::size_t piece) {
  if (piece >= pieces_.size()) return;
  if (doSelectMultiple) {
    pieces_[piece].inGroup = true;
    selected_ = piece;
  } else if (!selected_) {
    selected_ = piece;
  }
}

void LevelEditor::clearSelection() {
  CopiedObject = 0;
  selected_.reset();
  // A group gathered with multi-select survives this unless group moving is on.
  if (doMoveGroup) endGroupMoving();
  changed();
}

void LevelEditor::deleteSelected() {
  if (!selected_) return;
  pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(*selected_));
  // Erasing shifts the later pieces down by one, so the old index would name another piece or
  // none.
  selected_.reset();
  changed();
}

void LevelEditor::copySelected() {
  if (!selected_ || CopiedObject != 0) return;
  // Copied by value first, because push_back may move the vector's storage.
  Piece copy = pieces_[*selected_];
  // A source at x 2 with a scale of 1.5 puts its copy at 2 + 1.5 + 0.1 = 3.6.
  copy.object.position.x += copy.object.scale.x + kGapBesideCopy;
  pieces_.push_back(copy);
  selected_ = pieces_.size() - 1;
  ++CopiedObject;
  changed();
}

void LevelEditor::dragTo(engine::Vec3 pointer) {
  const engine::Vec2 point{pointer};
  if (doMoveGroup) {
    // The first step only records the pointer, as there is nothing yet to measure from. After that
    // the group moves by the difference: from (1, 1) to (1.5, 1) shifts each member 0.5 to the
    // right and keeps their spacing.
    if (groupAnchor_) {
      const engine::Vec2 step = point - *groupAnchor_;
      for (Piece& piece : pieces_) {
        if (piece.inGroup) piece.object.position += engine::Vec3(step, 0);
      }
      changed();
    }
    groupAnchor_ = point;
    return;
  }
  // With multi-select on, a drag would pull along the piece just picked, so it moves nothing.
  if (doSelectMultiple || !selected_) return;
  engine::Vec3& position = pieces_[*selected_].object.position;
  // The piece jumps to the pointer but keeps its depth.
  position = {point, position.z};
  changed();
}

void LevelEditor::endGroupMoving() {
  doMoveGroup = false;
  groupAnchor_.reset();
  for (Piece& piece : pieces_) piece.inGroup = false;
}

// Turning this on ends multi-select but keeps the group it gathered, which is what drags then
// move. Turning it off dissolves the group.
void LevelEditor::toggleMoveGroup() {
  doSelectMultiple = false;
  if (doMoveGroup) {
    endGroupMoving();
  } else {
    doMoveGroup = true;
  }
}

// Group moving ends first, so the two modes are not on together.
void LevelEditor::toggleMultiSelect() {
  if (doMoveGroup) endGroupMoving();
  doSelectMultiple = !doSelectMultiple;
}

void LevelEditor::nudge(engine::Vec2 step) {
  if (!selected_) return;
  pieces_[*selected_].object.position += engine::Vec3(step, 0);
  changed();
}

void LevelEditor::turn(bool left) {
  if (!selected_) return;
  pieces_[*selected_].object.rotation.z += left ? -kTurn : kTurn;
  changed();
}

// The left button limits growth to x and the right one to y. With neither or both held, x and y
// grow alike.
void LevelEditor::grow(bool left, bool right) {
  if (!selected_) return;
  engine::Vec3& scale = pieces_[*selected_].object.scale;
  if (left) scale.x += kGrowth;
  if (right) scale.y += kGrowth;
  if (!left && !right) scale += engine::Vec3(kGrowth, kGrowth, 0);
  changed();
}

void LevelEditor::shrink(bool left, bool right) {
  if (!selected_) return;
  engine::Vec3& scale = pieces_[*selected_].object.scale;
  // Left alone means x, right alone means y, and neither or both means both axes. If any axis
  // concerned is already at zero or below, the whole step is refused, so the other axis does not
  // shrink alone.
  const bool onX = left || !right;
  const bool onY = right || !left;
  if ((onX && scale.x <= 0) || (onY && scale.y <= 0)) return;
  if (onX) scale.x -= kGrowth;
  if (onY) scale.y -= kGrowth;
  changed();
}

bool LevelEditor::setRow(Row row, const std::string& x, const std::string& y, const std::string& z) {
  if (!selected_) return false;
  // All three texts are parsed before anything is assigned, so one bad field leaves the piece
  // untouched.
  const auto a = engine::parseFloat(engine::trim(x));
  const auto b = engine::parseFloat(engine::trim(y));
  const auto c = engine::parseFloat(engine::trim(z));
  if (!a || !b || !c) {
    message = "each of the three fields should be a number";
    return false;
  }
  game::LevelObject& object = pieces_[*selected_].object;
  engine::Vec3& target = row == Row::Position   ? object.position
                         : row == Row::Rotation ? object.rotation
                                                : object.scale;
  target = {*a, *b, *c};
  changed();
  return true;
}

// Empties the scene and lets readBack() work again. The typed level number and the message stay.
void LevelEditor::reset() {
  pieces_.clear();
  selected_.reset();
  CopiedObject = 0;
  doMoveGroup = doSelectMultiple = false;
  groupAnchor_.reset();
  isEdited = false;
  prompt = Prompt::None;
  changed();
}

// Writes to FilePath, which save() must have set. A failure becomes the message.
void LevelEditor::write() {
  game::LevelFile file;
  for (const Piece& piece : pieces_) file.objects.push_back(piece.object);
  try {
    writeAtomically(FilePath, file.toXml());
    isSaved = true;
    message = fmt::format("saved {}", FilePath.string());
  } catch (const std::exception& failure) {
    message = failure.what();
  }
}

bool LevelEditor::save() {
  prompt = Prompt::None;
  const std::optional<int> level = requireLevelNumber("and nothing was written");
  if (!level) return false;
  if (!fs::is_directory(folder_)) {
    message = fmt::format("the working folder {} is missing: nothing was written", folder_.string());
    return false;
  }
  // Kept in a field because the write may wait for the overwrite prompt. The answer then applies
  // to this path, even if another number has been typed since.
  FilePath = levelPath(*level);
  if (fs::exists(FilePath)) {
    prompt = Prompt::Overwrite;
    return false;
  }
  write();
  return isSaved;
}

void LevelEditor::answerOverwrite(bool overwrite) {
  prompt = Prompt::None;
  if (overwrite) return write();
  // Play is allowed from here on, and it runs the file already on disk.
  isSaved = true;
}

bool LevelEditor::readBack() {
  // Reading adds to the pieces present, so a second read would double them. It is refused until
  // reset().
  if (isEdited) return false;
  const std::optional<int> level = requireLevelNumber("and nothing was read");
  if (!level) return false;
  const fs::path path = levelPath(*level);
  game::LevelFile file;
  try {
    file = game::LevelFile::parse(readFile(path), path.string());
  } catch (const std::exception& failure) {
    message = fmt::format("{}: nothing was read", failure.what());
    return false;
  }
  if (!file.faults.empty()) {
    message = fmt::format("{}: nothing was read", file.faults.front());
    return false;
  }
  // Every name is checked before the first piece is added, so a refused file leaves the scene as
  // it was.
  for (const game::LevelObject& object : file.objects) {
    if (std::ranges::find(palette_, object.name) == palette_.end()) {
      message = fmt::format("{}: \"{}\" is no level object: nothing was read", path.string(), object.name);
      return false;
    }
  }
  for (const game::LevelObject& object : file.objects) pieces_.push_back({.object = object});
  isEdited = true;
  message = fmt::format("read {} pieces from {}", file.objects.size(), path.string());
  return true;
}

bool LevelEditor::mayPlay() {
  if (isSaved) return true;
  prompt = Prompt::Save;
  return false;
}

void writeAtomically(const fs::path& file, std::string_view content) {
  // The temporary file lies in the same folder because a rename is atomic only within one file
  // system. mkstemp replaces the six X's in the string itself.
  std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0)
    throw engine::Error("cannot write in {}: {}", file.parent_path().string(), std::strerror(errno));
  // mkstemp makes the file readable by its owner alone, so the usual permissions are given here.
  fchmod(descriptor, 0644);
  // A short write counts as a failure. fsync comes before the rename, so that the new name does
  // not reach the disk ahead of its content.
  const bool written =
      ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
      fsync(descriptor) == 0;
  close(descriptor);
  if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
    fs::remove(temporary);
    throw engine::Error("cannot write {}: {}", file.string(), std::strerror(errno));
  }
}

}  // namespace editor
