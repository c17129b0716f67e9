#pragma once
// The compiled programs of one kind of shader (mesh or UI), built on first use from the
// ShaderLibrary by name. A name that is unknown or fails to build draws with the kind's
// default shader and logs one line. Needs a current GL context.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

class ProgramCache {
public:
    // A cache for the mesh or the UI shaders.
    explicit ProgramCache(ShaderLibrary::Kind kind) : kind_(kind) {}
    // The program for a shader name (check Ok(): only a broken default fails).
    GlProgram& Get(const std::string& shaderName);

private:
    ShaderLibrary::Kind kind_;
    std::vector<std::unique_ptr<GlProgram>> owned_;
    std::map<std::string, GlProgram*> byName_;
};

}  // namespace engine
