#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A place in the tree of objects. Lower z is nearer to the viewer.
//
// Euler angles are in degrees, kept as given and read back from 0 to 360. Only z turns the picture; a y
// between 90 and 270 mirrors x and flips the children's z. Rotation x and scale z move nothing, so content
// may carry parameters in them.
class Transform {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Vec3 degrees);
  void setLocalScale(Vec3 scale);

  Vec3 position() const { return frame().origin; }
  Vec3 rotation() const;
  Vec3 scale() const;
  void setPosition(Vec3 position);
  void setRotation(Vec3 degrees);

  // One coordinate at a time. The angle is the rotation about z.
  void setX(float x) { setPosition({x, position().y, position().z}); }
  void setY(float y) { setPosition({position().x, y, position().z}); }
  void setZ(float z) { setPosition({position().x, position().y, z}); }
  void setXY(Vec2 point) { setPosition({point, position().z}); }
  void setLocalX(float x) { setLocalPosition({x, localPosition_.y, localPosition_.z}); }
  void setLocalY(float y) { setLocalPosition({localPosition_.x, y, localPosition_.z}); }
  void setLocalZ(float z) { setLocalPosition({localPosition_.x, localPosition_.y, z}); }
  void setAngle(float degrees) { setRotation({rotation().x, rotation().y, degrees}); }
  void setLocalAngle(float degrees) { setLocalRotation({localRotation_.x, localRotation_.y, degrees}); }

  // From local to world space.
  const Frame& frame() const {
    if (stale_) refreshFrame();
    return frame_;
  }
  // The local axes as unit vectors of the world, mirroring included.
  Vec2 right() const;
  Vec2 up() const;
  // Moves and turns it so that right() is the given direction. For the physics, which knows no mirrors.
  void setPose(Vec2 point, Vec2 rightward);

  // Changes whenever the frame may have, so that an observer can skip what has not moved.
  uint32_t poseRevision() const {
    frame();
    return poseRevision_;
  }

 protected:
  // With `keepWorld` the local values change so that it stays where it is.
  void attachTo(Transform* parent, bool keepWorld);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

 private:
  void markStale();
  void refreshFrame() const;

  Vec3 localPosition_{0};
  Vec3 localRotation_{0};
  Vec3 localScale_{1};
  mutable Frame frame_;
  mutable uint32_t poseRevision_ = 0;
  mutable bool stale_ = true;
};

}  // namespace engine
