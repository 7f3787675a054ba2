#pragma once

// What scenes and board objects use of the engine.

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
