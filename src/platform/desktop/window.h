#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "platform/session.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's window, and the loop that runs a session in it.
class Window {
 public:
  // Raises an Error when there is no display.
  explicit Window(const Settings& settings);

  // What the game is laid out for, however the window is resized later.
  ScreenSize sizeAtLaunch() const { return sizeAtLaunch_; }

  // Returns when the session is over.
  void run(Session& session);

  // As the player left it, for the next launch: the size it has out of full screen, and whether it is in it.
  ScreenSize windowedSize() const { return windowedSize_; }
  bool fullscreen() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void handle(const SDL_Event& event, Session& session);
  void handleKey(const SDL_Event& event, engine::Input& input);
  engine::Vec2 screenPoint(int x, int y) const;
  void toggleFullscreen();

  Video video_;
  ScreenSize sizeAtLaunch_;
  ScreenSize windowedSize_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> output_;
  engine::Renderer renderer_;
};

}  // namespace platform
