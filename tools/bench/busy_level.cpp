/*
 * Measures the real game with its frames drawn in software. The constructor launches a game in a
 * temporary folder and waits for the map, where drawMap() times frames. findBusiest() builds each
 * level that has a recorded solution and compares object counts; play() then builds one level and
 * plays its solution, while a callback draws and times a frame after each tick. Comparing a frame
 * with the same one drawn whole happens outside the timed spans.
 */
#include "busy_level.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/shell/database_setup.h"
#include "playtest/commands/level_entry.h"
#include "playtest/script.h"
#include "playtest/solution.h"
#include "playtest/stage.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kFramesToPaint = 30;
constexpr int kMapFrames = 300;
// Every so many frames, the frame drawn where it changed is compared with the same frame drawn whole.
constexpr int kFramesBetweenChecks = 30;

double millisecondsOf(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// A fresh renderer, so that its first frame paints every sprite in view as a level's first frame does.
class SoftwareScreen {
 public:
  SoftwareScreen()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888),
                 SDL_FreeSurface),
        target_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        renderer_(target_.get()) {
    if (!target_) throw engine::Error("cannot draw in software: {}", SDL_GetError());
  }

  void draw() {
    renderer_.draw(engine::world());
    // SDL queues drawing commands. Without the flush the timing would miss the actual painting,
    // and the surface would not yet hold the frame.
    SDL_RenderFlush(target_.get());
  }

  // Pixels of the last frame, drawn where it changed, that differ from the same frame drawn whole.
  int differingFromWhole() {
    const auto* pixels = static_cast<const uint32_t*>(surface_->pixels);
    // A copy, as the whole redraw goes to the same surface. It treats the pixels as one run, which
    // holds because rows of four-byte pixels have no padding.
    const std::vector<uint32_t> drawn(pixels, pixels + kScreenWidth * kScreenHeight);
    renderer_.redrawWhole();
    SDL_RenderFlush(target_.get());
    int differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != pixels[i];
    return differing;
  }

 private:
  // Each member draws through the one before it, so the order matters: destruction runs backwards
  // and the surface goes last.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target_;
  engine::Renderer renderer_;
};

std::vector<int> solvedLevels() {
  std::vector<int> levels;
  for (const auto& file : fs::directory_iterator(playtest::solutionFolder())) {
    const std::string name = file.path().stem().string();
    // A stem of "Level-12" gives 12. With no number after the dash, std::stoi throws.
    if (name.starts_with("Level-")) levels.push_back(std::stoi(name.substr(6)));
  }
  // A directory is listed in no set order. Sorting by number also settles ties in findBusiest().
  std::ranges::sort(levels);
  return levels;
}

}  // namespace

LevelBench::LevelBench() {
  std::string pattern = fs::temp_directory_path() / "grimsprawl-bench-XXXXXX";
  if (!mkdtemp(pattern.data())) throw engine::Error("cannot make the folder {}", pattern);
  folder_ = pattern;
  stage_.emplace(
      folder_, engine::WorldSettings{.seed = 1, .screenWidth = kScreenWidth, .screenHeight = kScreenHeight});
  playtest::runLines(*stage_, "progress 1 \n launch \n wait for map", "bench");
}

// The stage uses the folder, so it must end before the folder is removed. Being optional, it can
// be destroyed here rather than after this body.
LevelBench::~LevelBench() {
  game::closeDatabase();
  stage_.reset();
  fs::remove_all(folder_);
}

FrameTimes LevelBench::drawMap() {
  playtest::Player& player = stage_->player();
  SoftwareScreen screen;
  std::vector<double> frames;
  int differing = 0;
  // The first 30 frames are drawn but not timed, since they still paint pictures for the first
  // time; the 300 after them are.
  for (int frame = 0; frame < kFramesToPaint + kMapFrames; ++frame) {
    player.tick();
    const Clock::time_point drawing = Clock::now();
    screen.draw();
    if (frame >= kFramesToPaint) frames.push_back(millisecondsOf(Clock::now() - drawing));
    if (frame % kFramesBetweenChecks == 0) differing += screen.differingFromWhole();
  }
  std::ranges::sort(frames);
  // With 300 sorted times this is the one at index 150, the upper of the middle two, and the last
  // is the worst.
  return {frames[frames.size() / 2], frames.back(), differing};
}

BusiestLevel LevelBench::findBusiest() {
  playtest::Player& player = stage_->player();
  BusiestLevel busiest;
  for (const int level : solvedLevels()) {
    playtest::buildLevel(player, level);
    player.tick();
    // Counted after a tick, once the new level has run. Only a strictly higher count replaces the
    // best, so the lowest level wins a tie; with no solutions the result stays level 0.
    if (engine::world().objectCount() > busiest.objects) busiest = {level, engine::world().objectCount()};
  }
  return busiest;
}

LevelFigures LevelBench::play(int level) {
  playtest::Player& player = stage_->player();
  // Loaded before the clock starts, so that reading the file does not count towards the level's
  // start.
  const playtest::Solution solution =
      playtest::Solution::load(playtest::solutionFile(playtest::solutionFolder(), level));
  SoftwareScreen screen;
  LevelFigures figures;

  const Clock::time_point start = Clock::now();
  playtest::buildLevel(player, level);
  player.tick();
  const Clock::time_point drawing = Clock::now();
  screen.draw();
  figures.firstFrameMs = millisecondsOf(Clock::now() - drawing);
  figures.startMs = millisecondsOf(Clock::now() - start);

  std::vector<double> frames;
  // Set only after the first tick and frame, which therefore count in the start figures and not in
  // the worst or median ones. It refers to locals of this method, so it is cleared before they go.
  player.afterTick = [&](Clock::duration tick) {
    const Clock::time_point drawing = Clock::now();
    screen.draw();
    frames.push_back(millisecondsOf(Clock::now() - drawing));
    figures.worstTickMs = std::max(figures.worstTickMs, millisecondsOf(tick));
    // The tick and its drawing together, as both must fit into one frame. The comparison below
    // comes after the time is taken.
    figures.worstFrameMs = std::max(figures.worstFrameMs, millisecondsOf(tick + (Clock::now() - drawing)));
    if (frames.size() % kFramesBetweenChecks == 0) figures.differingPixels += screen.differingFromWhole();
  };
  // One tick of the set-up time has already passed above, so the wait is a tick shorter.
  player.wait(playtest::kSetUpSeconds - 1.0 / engine::kTicksPerSecond);
  playtest::playSolution(player, solution);
  player.waitUntil([] { return playtest::levelIsWon() || playtest::levelIsLost(); },
                   playtest::kLastShotWindow);
  player.afterTick = nullptr;
  figures.won = playtest::levelIsWon();
  std::ranges::sort(frames);
  if (!frames.empty()) figures.medianFrameMs = frames[frames.size() / 2];
  return figures;
}

}  // namespace bench
