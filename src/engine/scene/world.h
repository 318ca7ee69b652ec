#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/object.h"

namespace engine {

class AudioSystem;
class Drawable;
class PhysicsWorld;
class TweenSystem;

struct WorldSettings {
  uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
};

// Everything that exists and the tick that moves it. There is one at a time, reached by world().
class World {
 public:
  explicit World(const WorldSettings& settings = {});
  // Behaviours get no last callbacks: whatever must be saved is saved in quit().
  ~World();

  // Input, physics, frame callbacks, routines, tweens, animation, view events, removals, starts.
  void tick();

  // Tell every behaviour on an active object.
  void pause();
  void resume();
  void quit();

  // The game's wish to end. Whoever drives the world looks at it after each tick.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  int64_t tickCount() const { return tickCount_; }
  double time() const { return static_cast<double>(tickCount_) / kTicksPerSecond; }
  const Roster<Object>& objects() const { return objects_; }
  std::size_t objectCount() const { return objects_.size(); }

  Camera camera;
  Input input;
  Random random;          // for whatever decides the game
  Random cosmeticRandom;  // for looks alone, so that a new effect does not change a recorded play
  Scheduler scheduler;
  PhysicsWorld& physics() { return *physics_; }
  TweenSystem& tweens() { return *tweens_; }
  AudioSystem& audio() { return *audio_; }

  // Those live or active now; each kind enters itself.
  Roster<Object> activeObjects;
  Roster<Drawable> drawables;
  Roster<Collider> colliders;
  Roster<TickingComponent> tickingComponents;

 private:
  friend class Behaviour;
  friend class ObjectBuilder;
  friend void destroy(ObjectRef);
  friend void destroy(Ref<Component>);
  friend void replaceScenes(std::string_view);

  template <class T>
  static void doom(Ref<T> target, std::vector<Ref<T>>& list);
  void updateBehaviours();
  void tellBehaviours(void (Behaviour::*callback)());
  // Removals first, then starts, until neither is left.
  void settle();
  void changeScenes();
  void runRemovals();
  void runStarts();
  void retire(Component& component);
  void retireTree(Object& object);
  void deleteTree(Object& object);

  int64_t tickCount_ = 0;
  bool quitRequested_ = false;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<AudioSystem> audio_;
  Roster<Object> objects_;
  Roster<Behaviour> behaviours_;
  Roster<Behaviour> viewWatchers_;
  std::vector<Ref<Behaviour>> unstarted_;
  std::vector<ObjectRef> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::map<std::string, std::vector<ObjectRef>, std::less<>> pool_;
  std::string nextScene_;
};

World& world();

inline Input& input() { return world().input; }
inline Camera& camera() { return world().camera; }
inline double gameTime() { return world().time(); }
inline int randomInt(int lowest, int highest) { return world().random.integer(lowest, highest); }
inline float randomFloat(float lowest, float highest) { return world().random.real(lowest, highest); }

}  // namespace engine
