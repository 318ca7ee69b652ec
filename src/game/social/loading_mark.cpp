// The loading mark of the social screens: two rings that turn against each other until it goes.

#include "game/common.h"

namespace game {
namespace {

constexpr float kTurn = 720;     // degrees
constexpr float kTurnTime = 10;  // seconds

}  // namespace

class h_FB_Loading : public Behaviour {
 public:
  void onStart() override {
    rotateTo(child("FB_Load/FB_Load_1"), {.z = kTurn},
             {.time = kTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
    rotateTo(child("FB_Load/FB_Load_2"), {.z = -kTurn},
             {.time = kTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  }
};

REGISTER_COMPONENT(h_FB_Loading);

}  // namespace game
