#pragma once

#include "game/common.h"

// Behaviours that only label their object.
namespace game {

// The presenter parks this screen when it closes, instead of destroying it.
class s_doNotDestroy : public Behaviour {};

class Menu : public Behaviour {};
class s_playHeaven : public Behaviour {};
class UpdateMaker : public Behaviour {};

}  // namespace game
