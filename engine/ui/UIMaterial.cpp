/*
 * Keeps a material's inputs in two maps and hands out named materials from a table inside Shared.
 */
#include "engine/ui/UIMaterial.h"

namespace engine {

void UIMaterial::SetFloat(const std::string& input, float value) {
    floats_[input] = value;
    // Counts writes rather than changes, so storing an equal value still raises the version.
    ++version_;
}

float UIMaterial::GetFloat(const std::string& input, float fallback) const {
    const auto it = floats_.find(input);
    return it == floats_.end() ? fallback : it->second;
}

void UIMaterial::SetVector(const std::string& input, const glm::vec4& value) {
    vectors_[input] = value;
    ++version_;
}

glm::vec4 UIMaterial::GetVector(const std::string& input, const glm::vec4& fallback) const {
    const auto it = vectors_.find(input);
    return it == vectors_.end() ? fallback : it->second;
}

std::shared_ptr<UIMaterial> UIMaterial::Shared(const std::string& name) {
    // The table keeps a strong reference, so a named material outlives its users.
    static std::map<std::string, std::shared_ptr<UIMaterial>> shared;
    auto& slot = shared[name];
    if (!slot) {
        slot = std::make_shared<UIMaterial>(name);
    }
    return slot;
}

}  // namespace engine
