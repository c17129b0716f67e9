/*
 * Builds shader programs on demand and remembers the outcome under the requested name, failures
 * included, so several names can point to one shared default program.
 */
#include "engine/render/ProgramCache.h"

#include "engine/core/Log.h"

namespace engine {

GlProgram& ProgramCache::Get(const std::string& shaderName) {
    if (auto it = byName_.find(shaderName); it != byName_.end()) {
        return *it->second;
    }
    const std::string fallback = ShaderLibrary::DefaultName(kind_);
    const char* what = kind_ == ShaderLibrary::Kind::Mesh ? "mesh" : "UI";
    GlProgram* program = nullptr;
    if (const std::string* body = ShaderLibrary::Find(kind_, shaderName)) {
        auto built = std::make_unique<GlProgram>(ShaderLibrary::VertexSource(kind_),
                                                 ShaderLibrary::FragmentSource(kind_, *body));
        if (built->Ok()) {
            program = built.get();
            // Only the owning pointer moves; the program keeps its heap address, so earlier
            // references survive the vector's growth.
            owned_.push_back(std::move(built));
        } else {
            Log::Write(std::string(what) + " shader \"" + shaderName + "\" does not build: " + built->Problem());
        }
    } else {
        Log::Write(std::string("no ") + what + " shader named \"" + shaderName + "\"; drawing with the default");
    }
    if (program == nullptr) {
        if (shaderName == fallback) {
            // The built-in default itself failed: keep a program that draws nothing.
            owned_.push_back(std::make_unique<GlProgram>("", ""));
            program = owned_.back().get();
        } else {
            // Recurses one level at most, since the inner call has the fallback's own name and
            // takes the other branch.
            program = &Get(fallback);
        }
    }
    // Storing failures as well prevents a rebuild and another log line on each later request.
    byName_[shaderName] = program;
    return *program;
}

}  // namespace engine
