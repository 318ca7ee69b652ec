// Tells the player when progress stops being saved, as on a full disk: the toast drops in each time saving
// starts to fail. The game goes on, and saves again by itself once it can.

#include "engine/scene/behaviour.h"
#include "game/common.h"
#include "platform/device.h"

namespace game {
namespace {

class s_saveWatch : public Behaviour {
 public:
  void onUpdate() override {
    const bool failing = platform::device().preferences().savingFails();
    if (failing && !failing_) sceneObject("menu/SaveFailed")->setActiveWithDescendants(true);
    failing_ = failing;
  }

 private:
  bool failing_ = false;
};

REGISTER_COMPONENT(s_saveWatch);

}  // namespace
}  // namespace game
