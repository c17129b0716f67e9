#include "engine/ui/RectMask2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<RectMask2D>("RectMask2D");
}  // namespace
}  // namespace engine
