/*
 * Keeps the registry of component kinds by element name and turns changes of enabled state or
 * object activity into onEnable and onDisable, calling setLive ahead of them.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/world.h"

namespace engine {
namespace {

auto& registry() {
  // Local to the function, so it exists when static initialisers in other source files register.
  static std::map<std::string_view, const ComponentKind*> kinds;
  return kinds;
}

}  // namespace

ObjectRef Component::object() const { return owner_; }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshLiveness();
}

void Component::create() {
  guarded([&] { onCreate(); });
  // Set after onCreate, so that enabling or disabling inside it does not yet trigger callbacks.
  created_ = true;
}

void Component::refreshLiveness() {
  const bool live = created_ && enabled_ && owner_->active();
  if (live == live_) return;
  live_ = live;
  guarded([&] {
    setLive(live);
    live ? onEnable() : onDisable();
  });
}

bool registerComponent(std::string_view element, const ComponentKind& kind) {
  return registry().emplace(element, &kind).second;
}

const ComponentKind* findComponentKind(std::string_view element) {
  const auto found = registry().find(element);
  return found == registry().end() ? nullptr : found->second;
}

void TickingComponent::setLive(bool live) {
  live ? world().tickingComponents.add(this) : world().tickingComponents.remove(this);
}

}  // namespace engine
