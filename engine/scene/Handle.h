#pragma once
// Handles as scene code names them. The class lives in core (engine/core/Handle.h), under the
// scene, so that the lower modules (time, resources) can hold handles without depending on the
// scene's objects; game code keeps including it from here.
#include "engine/core/Handle.h"
