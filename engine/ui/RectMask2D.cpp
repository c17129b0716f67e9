/*
 * Registers the clipping component under its name, with no fields to set.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool rectMask2DRegistered = ComponentRegistry::Register<RectMask2D>("RectMask2D");
}  // namespace
}  // namespace engine
