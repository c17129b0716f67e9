#pragma once
// How a UI graphic is shaded beyond its sprite and colour: a shader name and the named float
// and 4-vector inputs the game writes ("_Center", "_SliderX", "_SliderY" for the tutorial's
// spotlight). Materials are shared by pointer, so every image that uses one sees its changes;
// a named shared material is the same object wherever it is asked for. The version grows with
// every write, so a renderer can upload inputs only when they changed.
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

class UIMaterial {
public:
    // A material for a shader, with no inputs yet.
    explicit UIMaterial(std::string name) : name_(std::move(name)) {}

    // The shader the renderer draws with ("Spotlight"); "" is the default UI shader.
    const std::string& Name() const { return name_; }

    // Sets a float input.
    void SetFloat(const std::string& input, float value);
    // The float input, or fallback when it was never set.
    float GetFloat(const std::string& input, float fallback = 0.0f) const;
    bool HasFloat(const std::string& input) const { return floats_.count(input) != 0; }
    // Sets a 4-vector input.
    void SetVector(const std::string& input, const glm::vec4& value);
    // The vector input, or fallback when it was never set.
    glm::vec4 GetVector(const std::string& input, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasVector(const std::string& input) const { return vectors_.count(input) != 0; }

    // Every input set, by name.
    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& Vectors() const { return vectors_; }
    // Grows by one with every write.
    unsigned Version() const { return version_; }

    // The process-wide material of this name, created empty on first use.
    static std::shared_ptr<UIMaterial> Shared(const std::string& name);

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    unsigned version_ = 0;
};

}  // namespace engine
