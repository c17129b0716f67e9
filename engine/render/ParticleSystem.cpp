#include "engine/render/ParticleSystem.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool registered = ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}  // namespace

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() { playing_ = false; }

}  // namespace engine
