#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Canvas;
class World;

// Draws a world at the output's real resolution, between black bars where the aspects differ.
class Renderer {
 public:
  // `target` must outlive it.
  explicit Renderer(SDL_Renderer* target);
  // With no output yet, it can only paint ahead.
  Renderer();
  ~Renderer();
  void attach(SDL_Renderer* target);

  bool showColliders = false;

  // Leaves presenting the frame to the caller.
  void draw(World& world);
  // Starts painting the pictures of the world's next frame on an output of that size, and draws nothing.
  // So the first screen's pictures are painted while the window opens.
  void paintAhead(World& world, PixelSize output);

  // The camera's screen point under a point of the window, given as mouse events do: from the upper left, in
  // the units of `windowSize`. A point on a bar lies outside the screen.
  static Vec2 toScreenPoint(const Camera& camera, Vec2 windowPoint, Vec2 windowSize);

  // For when the graphics device has lost them.
  void forgetTextures();
  // Draws the last frame again, whole: a check on drawing only where the frame changed.
  void redrawWhole();
  // For when the window may have lost the last frame: the next is drawn whole.
  void forgetFrame();

 private:
  SDL_Renderer* target_;
  std::unique_ptr<Canvas> canvas_;
};

// Writes the frame as a PNG file of the camera's screen size. Needs no window. Raises an Error on failure.
void saveScreenshot(World& world, const std::filesystem::path& file, bool showColliders = false);

}  // namespace engine
