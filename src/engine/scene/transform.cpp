/*
 * Keeps local position, rotation and scale, and works out the world frame from them only when
 * asked. Setters mark a transform and its descendants stale; frame() then refreshes it, and
 * through its parent every stale ancestor. World position comes from the frame, while world
 * rotation and scale are gathered up the chain of parents. setPosition() and setRotation() go the
 * other way, from world to local.
 */
#include "engine/scene/transform.h"

namespace engine {
namespace {

// -1 when the rotation mirrors, else 1.
float mirrorSign(Vec3 degrees) {
  // Exactly 90 and 270 do not mirror; -180 wraps to 180 and does.
  const float y = wrapDegrees(degrees.y);
  return y > 90 && y < 270 ? -1.0f : 1.0f;
}

Vec3 wrapped(Vec3 degrees) {
  return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

// A zero axis, as under a zero scale, has no direction and cannot be normalized.
Vec2 unitOr(Vec2 vector, Vec2 fallback) { return vector == Vec2(0) ? fallback : glm::normalize(vector); }

float quotientOrSame(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markStale();
}

void Transform::setLocalRotation(Vec3 degrees) {
  localRotation_ = wrapped(degrees);
  markStale();
}

void Transform::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markStale();
}

Vec3 Transform::rotation() const {
  if (!parent_) return localRotation_;
  const Vec3 outer = parent_->rotation();
  // A mirrored child turns against its parent: local y 180 and z 10 under an outer z of 30 give 10
  // - 30, read back as 340.
  return wrapped(localRotation_ + Vec3(outer.x, outer.y, outer.z * mirrorSign(localRotation_)));
}

Vec3 Transform::scale() const { return parent_ ? parent_->scale() * localScale_ : localScale_; }

void Transform::setPosition(Vec3 position) {
  if (!parent_) return setLocalPosition(position);
  Vec3 local = parent_->frame().localPoint(position);
  // Under a parent shrunk to nothing every x and y is the same place: keep the layout.
  if (parent_->frame().determinant() == 0) local = {localPosition_.x, localPosition_.y, local.z};
  setLocalPosition(local);
}

void Transform::setRotation(Vec3 degrees) {
  const Vec3 outer = parent_ ? parent_->rotation() : Vec3(0);
  const Vec3 tilt = degrees - outer;
  // Undoes rotation(). The sign comes from tilt because that holds the new local y: 340 with y 180
  // under an outer z of 30 gives 340 + 30, wrapped to 10.
  setLocalRotation({tilt.x, tilt.y, degrees.z - outer.z * mirrorSign(tilt)});
}

Vec2 Transform::right() const { return unitOr(frame().xAxis, {1, 0}); }

Vec2 Transform::up() const { return unitOr(frame().yAxis, {0, 1}); }

void Transform::setPose(Vec2 point, Vec2 rightward) {
  if (parent_) {
    point = parent_->frame().localPoint(point);
    rightward = parent_->frame().localDirection(rightward);
  }
  // Takes the mirroring back out, since refreshFrame() puts it in again. Under a mirroring y, a
  // rightward of (1, 0) becomes (-1, 0), an angle of 180.
  rightward.x *= mirrorSign(localRotation_);
  localRotation_.z = wrapDegrees(degreesOf(localScale_.x < 0 ? -rightward : rightward));
  setLocalPosition({point, localPosition_.z});
}

void Transform::attachTo(Transform* parent, bool keepWorld) {
  // World values must be read before the parent changes. Reading them also refreshes the frame,
  // without which markStale() below would stop at once.
  const Vec3 worldPosition = position();
  const Vec3 worldRotation = rotation();
  const Vec3 worldScale = scale();
  const Vec2 worldRight = right();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markStale();
  if (!keepWorld) return;

  const Vec3 outer = parent_ ? parent_->scale() : Vec3(1);
  // A world scale of 2 under a parent scale of 4 becomes 0.5; under 0 it stays 2.
  setLocalScale(
      {quotientOrSame(worldScale.x, outer.x), quotientOrSame(worldScale.y, outer.y), localScale_.z});
  setPosition(worldPosition);
  setRotation(worldRotation);
  // Angles do not add up across a negative scale.
  constexpr float kSameDirection = 0.9999f;
  // The limit allows about 0.8 degrees. Beyond it the angle is set from the direction itself.
  if (glm::dot(right(), worldRight) < kSameDirection) setPose(worldPosition, worldRight);
}

// A stale transform's descendants are stale already.
void Transform::markStale() {
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->markStale();
}

void Transform::refreshFrame() const {
  const Vec2 along = localRotation_.z == 0 ? Vec2(1, 0) : directionOf(localRotation_.z);
  const float mirror = mirrorSign(localRotation_);
  // At angle 90 the x axis is (0, 1) and the y axis (-1, 0), before scaling. The last value
  // carries the mirroring on to the children's z.
  const Frame local{Vec2(along.x * mirror, along.y) * localScale_.x,
                    Vec2(-along.y * mirror, along.x) * localScale_.y, localPosition_, mirror};
  frame_ = parent_ ? parent_->frame() * local : local;
  stale_ = false;
  // Counted here and not in the setters, so several changes between two readings count as one.
  ++poseRevision_;
}

}  // namespace engine
