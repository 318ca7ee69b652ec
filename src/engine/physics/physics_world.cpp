/*
 * Passes steps and layer rules on to the simulation it owns, and registers a component through
 * which a scene switches off meetings between pairs of layers.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/detail/simulation.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Lets a scene say which layers pass through each other.
class IgnoreLayers : public Component {
 public:
  void load(const Fields& fields) override { fields.read("pairs", pairs_); }

  void onCreate() override {
    for (const glm::ivec2 pair : pairs_) world().physics().setLayersMeet(pair.x, pair.y, false);
  }

 private:
  std::vector<Vec2> pairs_;
};

}  // namespace

REGISTER_COMPONENT(IgnoreLayers);

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}

// Defined here because unique_ptr can destroy Simulation only where its full definition is known.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() { simulation_->step(); }

void PhysicsWorld::setLayersMeet(int first, int second, bool meet) {
  simulation_->setLayersMeet(first, second, meet);
}

}  // namespace engine
