/*
 * Connects game logic to the scheduler, to messages and to the world's lists of live behaviours.
 * Delayed and repeating calls are wrapped as routines, so they all pass through the one start that
 * checks for an active object. Messages go from send through the target object to receive, which
 * runs the stored handler under guarded.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The parameter lives in this coroutine's frame, which keeps the captures alive for as long as the
// inner routine runs.
Routine runLambda(std::function<Routine()> lambda) { co_await lambda(); }

Routine callAfter(double delay, std::function<void()> call) {
  co_await seconds(delay);
  call();
}

// Waits first, so the first call comes one interval after the start.
Routine callEvery(double interval, std::function<void()> call) {
  for (;;) {
    co_await seconds(interval);
    call();
  }
}

}  // namespace

void Behaviour::start(Routine routine, std::string name) {
  if (!owner().active()) {
    logInfo(fmt::format("{} on the inactive {} does not begin",
                        name.empty() ? "A routine" : fmt::format("\"{}\"", name), owner().path()));
    return;
  }
  // Set before the start, because the routine runs at once and may deactivate its own object,
  // whose stopAll relies on this flag.
  hasHostedRoutines_ = true;
  world().scheduler.start(std::move(routine), handle(), std::move(name));
}

void Behaviour::start(std::function<Routine()> lambda, std::string name) {
  start(runLambda(std::move(lambda)), std::move(name));
}

void Behaviour::after(double delay, std::function<void()> call, std::string name) {
  start(callAfter(delay, std::move(call)), std::move(name));
}

void Behaviour::every(double interval, std::function<void()> call, std::string name) {
  start(callEvery(interval, std::move(call)), std::move(name));
}

void Behaviour::stop(std::string_view name) { world().scheduler.stop(handle(), name); }

void Behaviour::stopAll() {
  if (hasHostedRoutines_) world().scheduler.stopAll(handle());
}

bool Behaviour::isRunning(std::string_view name) const { return world().scheduler.isRunning(handle(), name); }

void Behaviour::listen(const char* message, std::function<void()> handler) {
  addListener(message, [handler = std::move(handler)](const MessageArgument&) { handler(); });
}

void Behaviour::addListener(std::string_view message, std::function<void(const MessageArgument&)> handler) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.message == message; });
  listeners_.push_back(
      {message, std::make_shared<const std::function<void(const MessageArgument&)>>(std::move(handler))});
}

// True means that a listener was found, even if its handler then failed.
bool Behaviour::receive(std::string_view message, const MessageArgument& argument) {
  const auto listener = std::ranges::find(listeners_, message, &Listener::message);
  if (listener == listeners_.end()) return false;
  const auto handler = listener->handler;
  guarded([&] { (*handler)(argument); });
  return true;
}

void Behaviour::setLive(bool live) {
  World& host = world();
  // The behaviour stays among the view watchers, which is why view callbacks reach it while
  // disabled.
  if (!live) return host.behaviours_.remove(this);
  host.behaviours_.add(this);
  liveSinceTick_ = host.tickCount();
  if (kind().watchesView) host.viewWatchers_.add(this);
  if (!started_) host.unstarted_.emplace_back(this);
}

// Being hidden is no crossing of the view's edge.
void Behaviour::checkView(const Rect& view) {
  const auto extent = extentOf(owner());
  // inView_ begins false, so an object that is in view at its first check gets onEnteredView.
  if (!extent || extent->overlaps(view) == inView_) return;
  inView_ = !inView_;
  guarded([&] { inView_ ? onEnteredView() : onLeftView(); });
}

void send(ObjectRef target, std::string_view message, const MessageArgument& argument) {
  if (target && target->deliver(message, argument)) return;
  reportMissing(target ? fmt::format("receiver on {} for", target->path()) : "target for", message);
}

void sendOptional(ObjectRef target, std::string_view message, const MessageArgument& argument) {
  if (target) target->deliver(message, argument);
}

}  // namespace engine
