#pragma once

// All that game code needs of the engine.

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/picking.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_field.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
