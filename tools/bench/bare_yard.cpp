/*
 * Builds the yard's pieces straight in Box2D, without engine objects, as the baseline for the cost
 * of an engine tick. The constructor makes one body per piece, in list order, and the joints along
 * the way. advance() uses the engine's own step time and iteration counts, so that both yards do
 * the same physics.
 */
#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/routines/routine.h"
#include "yard.h"

namespace bench {
namespace {

class BareYard : public Yard {
 public:
  BareYard() {
    // Resting bodies would otherwise drop out of the step; the engine's yard wakes its bodies
    // every frame to the same end.
    world_.SetAllowSleeping(false);
    std::vector<b2Body*> bodies;
    for (const Piece& piece : yardPieces()) {
      bodies.push_back(addBody(piece));
      // jointedTo is an index into the pieces, negative for none. It cannot name a later piece,
      // whose body does not exist yet.
      if (piece.jointedTo >= 0) addJoint(piece, bodies[piece.jointedTo], bodies.back());
    }
  }

  void advance() override {
    world_.Step(engine::kTickSeconds, engine::kVelocityIterations, engine::kPositionIterations);
  }

 private:
  b2Body* addBody(const Piece& piece) {
    b2BodyDef definition;
    definition.type = piece.mass > 0 ? b2_dynamicBody : b2_staticBody;
    definition.position = {piece.position.x, piece.position.y};
    definition.angularDamping = engine::BodySettings{}.angularDrag;
    b2Body* body = world_.CreateBody(&definition);
    // Without a shape Box2D has nothing to work out a mass from, so the mass is set directly, with
    // a quarter of it as rotational inertia.
    if (piece.size.x == 0) {
      const b2MassData mass{piece.mass, {0, 0}, piece.mass / 4};
      body->SetMassData(&mass);
      return body;
    }
    b2PolygonShape box;
    box.SetAsBox(piece.size.x / 2, piece.size.y / 2);
    // Box2D takes a density, so the mass is divided by the area: 6 on a 2 by 1.5 box gives 2. A
    // static piece gets 0.
    b2Fixture* fixture = body->CreateFixture(&box, piece.mass / (piece.size.x * piece.size.y));
    fixture->SetFriction(engine::ColliderSettings{}.friction);
    return body;
  }

  void addJoint(const Piece& piece, b2Body* base, b2Body* body) {
    // The piece's anchor is local to its body, while Initialize expects a point in the world.
    const b2Vec2 anchor = body->GetWorldPoint({piece.anchor.x, piece.anchor.y});
    if (piece.welded) {
      b2WeldJointDef weld;
      weld.Initialize(base, body, anchor);
      world_.CreateJoint(&weld);
      return;
    }
    b2RevoluteJointDef hinge;
    hinge.Initialize(base, body, anchor);
    hinge.enableLimit = true;
    // kHingeLimit is in degrees and Box2D wants radians. The limits are relative to the angle
    // between the bodies as they are now.
    hinge.upperAngle = glm::radians(kHingeLimit);
    hinge.lowerAngle = -hinge.upperAngle;
    world_.CreateJoint(&hinge);
  }

  b2World world_{{0, -engine::kGravity}};
};

}  // namespace

std::unique_ptr<Yard> makeBareYard() { return std::make_unique<BareYard>(); }

}  // namespace bench
