#pragma once
// One compiled and linked GL ES 3.0 shader program. Its uniforms are read once at link time;
// callers that draw often look a location up once (Location) and set it by that number, while
// the by-name setters remain for occasional inputs. Uniforms the program does not declare are
// ignored (location -1), so callers may set every input they have. Needs a current GL context;
// never used by headless runs.
#include <map>
#include <string>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class GlProgram {
public:
    // The attribute slots every program binds its inputs to (by these names: a_position,
    // a_normal, a_uv, a_local, a_color, a_params), so one vertex layout suits any program.
    enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kLocal = 3, kColor = 4, kParams = 5 };

    // Compiles and links; on failure Ok() is false and Problem() says why.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // True when the program compiled and linked.
    bool Ok() const { return program_ != 0; }
    const std::string& Problem() const { return problem_; }
    // Makes the program current.
    void Use() const;
    // The location of a uniform, or -1 when the program has none of that name.
    GLint Location(const std::string& name);
    bool Has(const std::string& name) { return Location(name) >= 0; }

    // Sets a uniform of the current program by location (nothing for -1).
    static void Set(GLint location, int value);
    static void Set(GLint location, float value);
    static void Set(GLint location, const glm::vec2& value);
    static void Set(GLint location, const glm::vec3& value);
    static void Set(GLint location, const glm::vec4& value);
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, const glm::mat4& value);

    // Sets a uniform of the current program by name (nothing when the program has none).
    void Set(const std::string& name, int value);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, const glm::vec2& value);
    void Set(const std::string& name, const glm::vec3& value);
    void Set(const std::string& name, const glm::vec4& value);
    void Set(const std::string& name, const glm::mat3& value);
    void Set(const std::string& name, const glm::mat4& value);

    // The names of the program's active float and vec4 uniforms (material inputs are matched
    // against them).
    const std::map<std::string, GLenum>& Uniforms() const { return uniformTypes_; }

private:
    GLuint program_ = 0;
    std::string problem_;
    std::unordered_map<std::string, GLint> locations_;
    std::map<std::string, GLenum> uniformTypes_;
};

}  // namespace engine
