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

  // Draws with `renderer`, which may have painted ahead, until the session is over. The renderer must be
  // destroyed before the window.
  void run(Session& session, engine::Renderer& renderer);

  // As the player left it, for the next launch: the size it has out of full screen, and whether it is in it.
  ScreenSize windowedSize() const { return windowedSize_; }
  bool fullscreen() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  void handle(const SDL_Event& event, Session& session, engine::Renderer& renderer);
  void handleKey(const SDL_Event& event, engine::Input& input);
  engine::Vec2 screenPoint(int x, int y) const;
  void toggleFullscreen();

  Video video_;
  ScreenSize sizeAtLaunch_;
  ScreenSize windowedSize_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> output_;
};

}  // namespace platform
