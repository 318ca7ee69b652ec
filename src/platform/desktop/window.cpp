#include "platform/desktop/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto kTickLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kTicksPerSecond;
// A machine that falls further behind than this slows the game down instead of skipping ever more frames.
constexpr int kMostTicksPerFrame = 6;
// A signal does not always end SDL's wait for events.
constexpr int kIdleMilliseconds = 250;

template <class T>
T* checked(T* made) {
  if (!made) throw engine::Error("cannot open a window: {}", SDL_GetError());
  return made;
}

ScreenSize launchSize(const Settings& settings) {
  SDL_DisplayMode desktop;
  if (settings.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {desktop.w, desktop.h};
  return settings.size;
}

SDL_Window* createWindow(const Settings& settings) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return checked(SDL_CreateWindow("Grimsprawl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.size.width, settings.size.height, flags));
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Grimsprawl");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // so does a release outside the window
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw engine::Error("cannot open a window: {}", SDL_GetError());

  // Left to itself SDL would run the game unseen.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw engine::Error("cannot open a window: there is no display. Check DISPLAY or WAYLAND_DISPLAY");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const Settings& settings)
    : sizeAtLaunch_(launchSize(settings)),
      windowedSize_(settings.size),
      window_(createWindow(settings), SDL_DestroyWindow),
      output_(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)),
              SDL_DestroyRenderer) {
  SDL_StartTextInput();
  // Black until the first frame, which then finds the window's pixels already made.
  SDL_SetRenderDrawColor(output_.get(), 0, 0, 0, 255);
  SDL_RenderClear(output_.get());
}

void Window::run(Session& session, engine::Renderer& renderer) {
  renderer.attach(output_.get());
  WallClock::time_point nextTick = WallClock::now();
  while (session.state() != Session::State::Over) {
    SDL_Event event;
    if (session.state() == Session::State::Paused) {
      if (SDL_WaitEventTimeout(&event, kIdleMilliseconds)) handle(event, session, renderer);
      nextTick = WallClock::now();
      continue;
    }

    std::this_thread::sleep_until(nextTick);
    while (SDL_PollEvent(&event)) handle(event, session, renderer);

    const WallClock::time_point now = WallClock::now();
    nextTick = std::max(nextTick, now - (kMostTicksPerFrame - 1) * kTickLength);
    for (; nextTick <= now; nextTick += kTickLength) session.tick();

    renderer.draw(session.world());
    SDL_RenderPresent(output_.get());
  }
}

void Window::handle(const SDL_Event& event, Session& session, engine::Renderer& renderer) {
  engine::Input& input = session.world().input;
  switch (event.type) {
    case SDL_QUIT: session.quit(); break;  // also SIGTERM and SIGINT
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Some desktops only hide a minimised window, and a hidden one is as unseen.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: session.pause(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: session.resume(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!fullscreen()) windowedSize_ = {event.window.data1, event.window.data2};
          break;
      }
      // The frame is drawn only where it changes, over what the window shows.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        renderer.forgetFrame();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.press(screenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.release(screenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.move(screenPoint(event.motion.x, event.motion.y)); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event, input); break;
    case SDL_TEXTINPUT: input.type(event.text.text); break;
    // The backdrop and the frame kept in textures go too.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: renderer.forgetTextures(); break;
  }
}

void Window::handleKey(const SDL_Event& event, engine::Input& input) {
  const SDL_Keycode key = event.key.keysym.sym;
  if (event.type == SDL_KEYUP) {
    if (key == SDLK_ESCAPE) input.pressBackKey();
  } else if (key == SDLK_BACKSPACE) {
    input.type("\b");
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    input.type("\n");
  } else if (key == SDLK_F11 && !event.key.repeat) {
    toggleFullscreen();
  }
}

engine::Vec2 Window::screenPoint(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return engine::Renderer::toScreenPoint(engine::camera(), {x, y}, {width, height});
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
