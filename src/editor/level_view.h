#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "editor/level_editor.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace editor {

// The pieces as the game draws them, in a world of their own that never ticks: nothing falls or starts.
class LevelView {
 public:
  explicit LevelView(engine::PixelSize size);
  ~LevelView();

  engine::World& world() { return world_; }

  // Rebuilds what changed since the last call, and draws the frame.
  const engine::Bitmap& draw(const std::vector<Piece>& pieces, std::optional<std::size_t> selected);

  // The topmost piece under a world point.
  std::optional<std::size_t> pieceAt(engine::Vec2 point) const;

 private:
  struct Shown;
  void rebuild(const std::vector<Piece>& pieces);

  engine::World world_;
  std::vector<std::unique_ptr<Shown>> shown_;
  engine::Bitmap frame_;
};

}  // namespace editor
