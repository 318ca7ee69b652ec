/*
 * Ties the look of blood to the stored BloodStatus preference. Starting the manager, or sending it
 * "setBloodOpecity", retints the shared blood materials, while thrown parts read the preference
 * once, as they start.
 */
#include "game/play/gore.h"

#include "game/shell/prefs.h"

namespace game {
namespace {

struct BloodMaterial {
  const char* name;
  float strong;
  float faint;
};
constexpr BloodMaterial kBloodMaterials[] = {
    {"m_Blood1", 0.7f, 0.15f},
    {"m_Blood2", 0.4f, 0.1f},
    {"m_Blood3", 0.5f, 0.1f},
};

void tintBlood() {
  for (const BloodMaterial& blood : kBloodMaterials) {
    Material::named(blood.name).tint = {1, 1, 1, lessGore() ? blood.faint : blood.strong};
  }
}

// Throws the first few of its children to alternate sides, each harder than the last.
class scr_BloodParts : public Behaviour {
 public:
  void onStart() override {
    if (prefs::BloodStatus.get() != 0) return owner().setLocalScale(Vec3(0));
    // With a draw of 2, children 0 and 1 fly and the rest are destroyed.
    const int thrown = world().cosmeticRandom.integer(1, kMostChunks);
    for (int i = 0; i < owner().childCount(); ++i) {
      i < thrown ? throwChunk(*owner().childAt(i)->body(), i) : destroy(owner().childAt(i));
    }
  }

 private:
  static constexpr int kMostChunks = 4;
  static constexpr float kAngularImpulse = 100;

  static void throwChunk(Body& chunk, int index) {
    const auto place = static_cast<float>(index);
    // Index 0 gets (1, 1), index 1 gets (-1.5, 1.5) and index 2 gets (3, 3).
    chunk.addImpulse(index % 2 == 0 ? Vec2(1, 1) * (place + 1) : Vec2(-1, 1) * (place + 0.5f));
    // Divided by the tick length, so that the torque acting over one tick adds up to
    // kAngularImpulse.
    chunk.addTorque(kAngularImpulse / kTickSeconds);
  }
};

// Ends a short blood effect.
class BloodCloser : public Behaviour {
 public:
  void onStart() override {
    after(0.8, [this] { destroy(object()); });
  }
};

}  // namespace

REGISTER_COMPONENT(BloodOpacityManager);
REGISTER_COMPONENT(scr_BloodParts);
REGISTER_COMPONENT(BloodCloser);

bool lessGore() { return prefs::BloodStatus.get() == 1; }

BloodOpacityManager::BloodOpacityManager() {
  listen("setBloodOpecity", &BloodOpacityManager::setBloodOpecity);
}

void BloodOpacityManager::onStart() { tintBlood(); }

void BloodOpacityManager::setBloodOpecity(int status) {
  // Stored as 0 or 1 because lessGore() tests for exactly 1; a raw 2 would hide the parts yet keep
  // the strong tint.
  prefs::BloodStatus.set(status != 0 ? 1 : 0);
  tintBlood();
}

}  // namespace game
