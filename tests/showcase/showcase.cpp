/*
 * A scene component that exercises input, text, movement and the platform services, and records
 * what happens in the preferences, where a test can read it. Start-up notes the launch, the
 * network and any reminder due. After that each frame handles the back key, typing and taps, while
 * messages and the pauses, resumes and quits of the app arrive by callbacks.
 */
#include "engine/engine.h"
#include "platform/device.h"

namespace {

using namespace engine;
using platform::preferences;

// Runs the scene that shows off the engine, and notes in the preferences all that reaches it from outside.
class Showcase : public Behaviour {
 public:
  Showcase() {
    listen("Say", &Showcase::say);
    listen("Fail", [] { throw Error("the showcase failed on request"); });
  }

  void onStart() override {
    // The counter is static, so it outlives the component but starts at zero in a new process,
    // unlike the stored counts.
    preferences().setInt("launchesInProcess", ++launchesInProcess_);
    preferences().setInt("online", platform::device().network().reachable());
    const auto reminder = platform::device().reminders().takeDue(platform::device().clock().now());
    preferences().setText("reminder", reminder ? reminder->data : "none");
    slidePopup(0);
  }

  void onUpdate() override {
    if (input().takeBackKey()) world().requestQuit();
    // New characters are added to the stored text, so typing carries on from what was last said.
    if (!input().typedText().empty()) say(preferences().getText("said") + input().typedText());
    const auto touch = input().touch(TouchPhase::Ended);
    // The tap counts if the button is what is found at that point, so an object lying over it
    // takes the tap away.
    if (touch && pick(touch->point) == child("popup/btn_ok")) {
      count("taps");
      slidePopup(20);
    }
  }

  void onAppPause() override { count("pauses"); }
  void onAppResume() override { count("resumes"); }
  void onAppQuit() override {
    count("quits");
    const auto now = platform::device().clock().now().time_since_epoch();
    preferences().setInt("quitAt", static_cast<int>(duration_cast<std::chrono::seconds>(now).count()));
  }

 private:
  static void count(std::string_view key) { preferences().setInt(key, preferences().getInt(key) + 1); }

  void slidePopup(float x) { moveTo(child("popup"), {.x = x}, {.time = 0.5f}); }

  void say(const std::string& text) {
    child("caption")->text()->set(text);
    preferences().setText("said", text);
  }

  static inline int launchesInProcess_ = 0;
};

REGISTER_COMPONENT(Showcase);

}  // namespace
