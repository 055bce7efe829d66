#pragma once

// What nearly every game file needs of the platform, usable without its namespace.

#include "platform/assets/data_asset.h"
#include "platform/assets/templates.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/variable.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/tween/tween.h"

namespace game {
using namespace platform;
}
