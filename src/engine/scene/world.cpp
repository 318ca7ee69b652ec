/*
 * Owns all objects and moves them on tick by tick. During a tick, destroy() and replaceScenes()
 * only note what is wanted; settle() carries it out before and after the tick's work, together
 * with the pending onStart calls. Removal has two steps, first the farewell callbacks and then the
 * deletion, so references stay usable while callbacks run. The constructor registers the world for
 * world(), which the other functions of the scene rely on.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World& world() {
  if (!current) throw Error("there is no world");
  return *current;
}

// The inverted seed gives the cosmetic numbers a sequence of their own that is just as repeatable.
World::World(const WorldSettings& settings)
    : camera(settings.screenWidth, settings.screenHeight),
      random(settings.seed),
      cosmeticRandom(~settings.seed) {
  if (current) throw Error("there can be only one world at a time");
  // Set before the systems are made, so that world() already works in their constructors.
  current = this;
  physics_ = std::make_unique<PhysicsWorld>();
  tweens_ = std::make_unique<TweenSystem>();
  audio_ = std::make_unique<AudioSystem>();
}

World::~World() {
  scheduler = {};
  objects_.forEach([](Object& object) {
    for (const auto& component : object.components_) {
      // With created_ cleared, retire() returns at once when deleteTree() calls it, so no
      // onDestroy runs. Live components are still told to switch off.
      component->created_ = false;
      if (std::exchange(component->live_, false)) component->setLive(false);
    }
  });
  objects_.forEach([&](Object& object) {
    if (!object.parent()) deleteTree(object);
  });
  // The systems go after the objects, whose components may still use them while being deleted.
  audio_.reset();
  tweens_.reset();
  physics_.reset();
  current = nullptr;
}

void World::tick() {
  settle();  // for what was done between ticks
  ++tickCount_;
  scheduler.setTime(time());
  input.beginTick(camera);
  physics_->step();
  updateBehaviours();
  scheduler.resumeDue();
  tweens_->advance();
  tickingComponents.forEach([](TickingComponent& component) { guarded([&] { component.advance(); }); });
  viewWatchers_.forEach([view = camera.view()](Behaviour& watcher) {
    if (watcher.owner().active()) watcher.checkView(view);
  });
  // What was destroyed during this tick is removed here; until then it could still be reached.
  settle();
  audio_->advance();
}

void World::updateBehaviours() {
  behaviours_.forEach([&](Behaviour& behaviour) {
    // A behaviour with liveSinceTick_ 5 gets no update in tick 5 and its first in tick 6, provided
    // it has started.
    if (behaviour.started_ && behaviour.liveSinceTick_ < tickCount_) guarded([&] { behaviour.onUpdate(); });
  });
}

void World::pause() { tellBehaviours(&Behaviour::onAppPause); }
void World::resume() { tellBehaviours(&Behaviour::onAppResume); }
void World::quit() { tellBehaviours(&Behaviour::onAppQuit); }

void World::tellBehaviours(void (Behaviour::*callback)()) {
  // Goes through a snapshot, so objects that a callback makes are not told.
  for (const ObjectRef& object : engine::activeObjects()) object->forEachBehaviour(callback);
}

void World::settle() {
  // Callbacks can doom, create or ask for a scene again, so this ends only once a round leaves no
  // new work.
  while (!doomedObjects_.empty() || !doomedComponents_.empty() || !unstarted_.empty() ||
         !nextScene_.empty()) {
    runRemovals();
    if (!nextScene_.empty()) changeScenes();
    runStarts();
  }
}

void World::changeScenes() {
  objects_.forEach([](Object& object) {
    // Marking the roots is enough, since their descendants go with them.
    if (!object.parent() && !object.survives_) destroy(&object);
  });
  runRemovals();
  // The old objects are gone by now, so callbacks of the new scene cannot find them. The name is
  // cleared before loading, so a scene requested by one of those callbacks is kept for the next
  // round.
  loadScene(std::exchange(nextScene_, {}));
}

void World::runRemovals() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // A callback of the last round may have doomed something that went with that round.
    std::erase_if(doomedComponents_, [](const auto& component) { return !component; });
    std::erase_if(doomedObjects_, [](const auto& object) { return !object; });
    // The lists are emptied before any callback, so whatever a callback dooms waits for the next
    // round.
    const auto components = std::exchange(doomedComponents_, {});
    const auto objects = std::exchange(doomedObjects_, {});
    // All say goodbye before any is deleted, so that their callbacks may still use one another.
    for (const auto& component : components) retire(*component);
    for (const auto& object : objects) retireTree(*object);
    for (const auto& component : components) {
      std::erase_if(component->owner().components_,
                    [gone = component.pointer()](const auto& each) { return each.get() == gone; });
    }
    for (const auto& object : objects) {
      // Empty if an ancestor deleted earlier in this loop took it along.
      if (object) deleteTree(*object);
    }
  }
}

void World::runStarts() {
  for (const Ref<Behaviour>& behaviour : std::exchange(unstarted_, {})) {
    // Doomed or switched off since it was listed, or listed twice: no start now.
    if (!behaviour || !behaviour->live() || behaviour->doomed() || behaviour->started_) continue;
    // Set before the call, so an onStart that fails is not tried again.
    behaviour->started_ = true;
    guarded([&] { behaviour->onStart(); });
  }
}

void World::retire(Component& component) {
  // Makes the farewell happen once, however often the tree is retired, and skips a component that
  // was not created.
  if (!std::exchange(component.created_, false)) return;
  component.refreshLiveness();
  guarded([&] { component.onDestroy(); });
  if (Behaviour* behaviour = component.asBehaviour()) {
    behaviour->stopAll();
    viewWatchers_.remove(behaviour);
  }
}

void World::retireTree(Object& object) {
  for (const ObjectRef& member : object.tree()) {
    // By index, with the size read anew each time, because an onDestroy may add a component and so
    // move the array.
    for (size_t i = 0; i < member->components_.size(); ++i) retire(*member->components_[i]);
  }
}

void World::deleteTree(Object& object) {
  // A destroy callback may have added to the tree after its turn.
  retireTree(object);
  while (object.childCount() > 0) deleteTree(*object.childAt(object.childCount() - 1));
  // Takes it out of its parent's children, which is what lets the loop in the caller's
  // deleteTree() end.
  object.attachTo(nullptr, false);
  activeObjects.remove(&object);
  objects_.remove(&object);
  delete &object;
}

template <class T>
void World::doom(Ref<T> target, std::vector<Ref<T>>& list) {
  // The flag is raised at once, so doomed() is true from here on and a second request adds nothing
  // to the list.
  if (target && !std::exchange(target->doomed_, true)) list.push_back(target);
}

void destroy(ObjectRef object) { World::doom(object, world().doomedObjects_); }

void destroy(Ref<Component> component) { World::doom(component, world().doomedComponents_); }

// Only noted here. Of several requests before the next settle(), the last one counts.
void replaceScenes(std::string_view name) { world().nextScene_ = name; }

}  // namespace engine
