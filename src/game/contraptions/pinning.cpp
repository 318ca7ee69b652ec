// One template serves as a free weapon and as a pinned one. A level pins it by giving it a rotation about x.

#include "game/contraptions/spike.h"

namespace game {
namespace {

void removeBody(ObjectRef object) {
  const Ref<Body> body = object->body();
  if (!body) return;
  body->kinematic = true;
  body->useGravity = false;
  destroy(body);
}

// `placed` has the rotation from the level, and `mover` the body that decides whether the weapon can move.
void pinOrFree(ObjectRef weapon, ObjectRef placed, ObjectRef mover) {
  const Ref<Body> body = mover->body();
  if (!body) return;
  const bool pinned = placed->localRotation().x > 0;
  body->kinematic = pinned;
  body->useGravity = !pinned;
  if (!pinned) return;

  if (contains(weapon->name(), kAxeName)) destroy(weapon->getInTree<FixedJoint>());
  for (const ObjectRef& child : weapon->children()) removeBody(child);
  removeBody(weapon);
  mover->setLocalRotation({0, mover->localRotation().y, mover->localRotation().z});
}

// For a weapon whose root has the body.
class scr_Kinematic : public Behaviour {
 public:
  void onStart() override {
    destroy(Ref<Component>(this));
    pinOrFree(object(), owner().root(), owner().root());
  }
};

// For a weapon whose body is a child of what the level places.
class scr_KinematicSpike : public Behaviour {
 public:
  void onStart() override {
    destroy(Ref<Component>(this));
    pinOrFree(object(), owner().parent(), object());
  }
};

}  // namespace

REGISTER_COMPONENT(scr_Kinematic);
REGISTER_COMPONENT(scr_KinematicSpike);

}  // namespace game
