#pragma once
// The screen as the platform layer and the game name it. The class lives in core
// (engine/core/Screen.h), under drawing and the UI, which read its size without depending on
// the platform layer that sets it.
#include "engine/core/Screen.h"
