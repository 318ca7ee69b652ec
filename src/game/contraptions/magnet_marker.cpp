/*
 * Hangs a field from the pool on a holder and later finds it again by its child name.
 */
#include "game/contraptions/magnet_marker.h"

namespace game {

void attachMagnetMarker(ObjectRef holder, const MagnetMarker& marker) {
  const ObjectRef field = takeFromPool("MagnetParticle");
  // With no field to be had, the holder simply goes without one.
  if (!field) return;
  field->setParent(holder);
  field->setLocalPosition(marker.at);
  field->setLocalRotation(Vec3(0));
  if (marker.scale) field->setLocalScale(*marker.scale);
  if (marker.particleSize) field->getInTree<Particles>()->startSize = *marker.particleSize;
  if (marker.radius) field->collider()->radius = *marker.radius;
}

void removeMagnetMarker(ObjectRef holder) { destroy(holder->findChild("p_mgtCollider")); }

}  // namespace game
