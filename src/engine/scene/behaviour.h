#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/message.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
struct Contact;

// Game logic on an object. An error in a callback or routine is logged and ends only that one.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;

  // Once, at the end of the tick in which it first became live, so its creator can set fields before.
  virtual void onStart() {}
  // Every tick while live, in order of creation, from the tick after it became live.
  virtual void onUpdate() {}

  // After the physics step, for colliders on this object and colliders that belong to its body.
  // These reach a disabled behaviour too.
  virtual void onContact(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  virtual void onTriggerExit(const Contact&) {}

  // When the object's extent (see extentOf) crosses the edge of the view, while the object is active. Like
  // contacts, these reach a disabled behaviour too.
  virtual void onEnteredView() {}
  virtual void onLeftView() {}

  virtual void onAppPause() {}
  virtual void onAppResume() {}
  virtual void onAppQuit() {}

  // Runs the routine up to its first wait. It ends when this behaviour is destroyed or its object is
  // deactivated; on an inactive object it does not begin, and the drop is logged.
  void start(Routine routine, std::string name = "");
  // The same for a lambda, whose captures are kept alive meanwhile.
  void start(std::function<Routine()> lambda, std::string name = "");
  // Delayed and repeating calls. They are routines, and end like routines.
  void after(double delay, std::function<void()> call, std::string name = "");
  void every(double interval, std::function<void()> call, std::string name = "");
  void stop(std::string_view name);
  void stopAll();
  bool isRunning(std::string_view name) const;

  // Shorthands for the object's own.
  const std::string& name() const { return owner().name(); }
  const std::string& tag() const { return owner().tag(); }
  Vec3 position() const { return owner().position(); }
  ObjectRef child(std::string_view path) const { return owner().child(path); }
  template <class T>
  Ref<T> get() const {
    return owner().get<T>();
  }

 protected:
  // Call these in the constructor. The method may take one argument, and may be a routine, which then runs
  // under the message's name.
  template <class Self, class Result, class... Parameter>
  void listen(const char* message, Result (Self::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "a message carries one argument at most");
    addListener(message, [this, message, method]([[maybe_unused]] const MessageArgument& argument) {
      Self& self = static_cast<Self&>(*this);
      if constexpr (std::is_same_v<Result, Routine>) {
        start((self.*method)(argument.as<std::remove_cvref_t<Parameter>>(message)...), message);
      } else {
        (self.*method)(argument.as<std::remove_cvref_t<Parameter>>(message)...);
      }
    });
  }
  void listen(const char* message, std::function<void()> handler);

 private:
  friend class Object;
  friend class World;

  // Shared, so that a handler which listens anew for its own message does not destroy itself as it runs.
  struct Listener {
    std::string_view message;
    std::shared_ptr<const std::function<void(const MessageArgument&)>> handler;
  };

  Behaviour* asBehaviour() final { return this; }
  void setLive(bool live) final;
  // A later listener for the same message replaces the earlier, so a subclass can override its base.
  void addListener(std::string_view message, std::function<void(const MessageArgument&)> handler);
  bool receive(std::string_view message, const MessageArgument& argument);
  void checkView(const Rect& view);

  std::vector<Listener> listeners_;
  int64_t liveSinceTick_ = 0;
  bool started_ = false;
  bool inView_ = false;
  bool hasHostedRoutines_ = false;
};

}  // namespace engine
