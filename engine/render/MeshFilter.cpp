/*
 * Registers MeshFilter at start-up, so a template's "mesh" field calls SetPrimitive with the shape
 * read.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool meshFilterRegistered = ComponentRegistry::Register<MeshFilter>(
    "MeshFilter", [](auto& t) { t.Setter("mesh", &MeshFilter::SetPrimitive); });
}  // namespace
}  // namespace engine
