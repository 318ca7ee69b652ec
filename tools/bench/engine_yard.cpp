/*
 * Builds the yard's pieces as engine objects, so that a world tick can be set against a bare
 * physics step on the same scene. Each piece gets the collider, body and joint that its fields ask
 * for, and the constructor can add inactive objects to show what they cost.
 */
#include "engine/engine.h"
#include "yard.h"

namespace bench {
namespace {

using namespace engine;

// Gives each body a frame callback and a receiver of contacts, as in a level.
class Restless : public Behaviour {
 public:
  void onStart() override { body_ = get<Body>(); }
  // Keeps the body from falling asleep, to match the bare yard, where sleeping is off.
  void onUpdate() override { body_->wake(); }

 private:
  Ref<Body> body_;
};

class EngineYard : public Yard {
 public:
  explicit EngineYard(int inactiveObjects) {
    std::vector<ObjectRef> objects;
    for (const Piece& piece : yardPieces()) {
      // parent and jointedTo are indices into the pieces, negative for none; a parent must come
      // earlier in the list, as its object has to exist by now.
      objects.push_back(addObject(piece, piece.parent >= 0 ? objects[piece.parent] : nullptr));
      if (piece.jointedTo >= 0) addJoint(piece, objects[piece.jointedTo], objects.back());
    }
    // Each is built in full and switched off before the first tick.
    for (int i = 0; i < inactiveObjects; ++i) addObject({{0, 0}, {1, 1}, 1}, nullptr)->setActive(false);
  }

  void advance() override { world_.tick(); }

 private:
  static ObjectRef addObject(const Piece& piece, ObjectRef parent) {
    const ObjectRef object = createObject("piece", parent);
    object->setXY(piece.position);
    if (piece.size.x > 0) object->add<Collider>()->size = piece.size;
    // A piece without mass gets no body, only its collider, where the bare yard makes a static
    // body.
    if (piece.mass > 0) {
      object->add<Body>()->mass = piece.mass;
      object->add<Restless>();
    }
    return object;
  }

  static void addJoint(const Piece& piece, ObjectRef base, ObjectRef object) {
    // A weld needs no anchor or limits, so the method ends here.
    if (piece.welded) return object->add<FixedJoint>()->connectTo(base->body());
    const Ref<HingeJoint> hinge = object->add<HingeJoint>();
    hinge->connectTo(base->body());
    hinge->anchor = piece.anchor;
    // In degrees, unlike the bare yard's, which are converted to radians for Box2D.
    hinge->limits = Vec2(-kHingeLimit, kHingeLimit);
  }

  World world_;
};

}  // namespace

std::unique_ptr<Yard> makeEngineYard(int inactiveObjects) {
  return std::make_unique<EngineYard>(inactiveObjects);
}

}  // namespace bench
