/*
 * Compiles and links a vertex and fragment shader pair, then sets uniforms by name or location.
 * The constructor stops at the first failure, leaving its text in problem_ and creating no
 * program; on success it fills a cache of uniform locations that Location reads and extends. The
 * Set overloads by name go through Location to the ones by location. These write to whichever
 * program is current in GL, so Use has to come before them.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
// Returns the shader, which the caller then owns, or 0 with the driver's log in problem and the
// shader already deleted. The log buffer holds at least one zeroed char, so an empty log still
// reads as a valid string.
GLuint Compile(GLenum kind, const std::string& source, std::string& problem) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        problem = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, problem_);
    if (vs == 0) {
        return;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, problem_);
    if (fs == 0) {
        glDeleteShader(vs);
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Fixed attribute slots shared by every program.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kNormal, "a_normal");
    glBindAttribLocation(program, kUv, "a_uv");
    glBindAttribLocation(program, kLocal, "a_local");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kParams, "a_params");
    // Attribute bindings take effect only at a link, so they have to be made before this call.
    glLinkProgram(program);
    // A shader still attached is only marked for deletion here and goes away with the program, so
    // neither needs to be tracked further.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        problem_ = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return;
    }
    // Stored only after a successful link, so a failed program is never used for uniform lookups
    // or deleted twice.
    program_ = program;
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    // Asks for the locations once up front, so that setting these uniforms each frame costs a map
    // lookup rather than a GL query.
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        const std::string uniform(name, static_cast<size_t>(length));
        uniformTypes_[uniform] = type;
        locations_[uniform] = glGetUniformLocation(program_, uniform.c_str());
    }
}

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

void GlProgram::Use() const { glUseProgram(program_); }

// A name not in the cache is queried once and its answer kept, even -1 for a uniform that does not
// exist or was optimised away. GL lists an array under its name with "[0]", so the plain array
// name takes this path the first time.
GLint GlProgram::Location(const std::string& name) {
    if (auto it = locations_.find(name); it != locations_.end()) {
        return it->second;
    }
    const GLint location = program_ != 0 ? glGetUniformLocation(program_, name.c_str()) : -1;
    locations_[name] = location;
    return location;
}

// Like the other overloads by location, skips a negative one, so a uniform the shader does not use
// can be set without harm.
void GlProgram::Set(GLint location, int value) {
    if (location >= 0) {
        glUniform1i(location, value);
    }
}

void GlProgram::Set(GLint location, float value) {
    if (location >= 0) {
        glUniform1f(location, value);
    }
}

void GlProgram::Set(GLint location, const glm::vec2& value) {
    if (location >= 0) {
        glUniform2fv(location, 1, glm::value_ptr(value));
    }
}

void GlProgram::Set(GLint location, const glm::vec3& value) {
    if (location >= 0) {
        glUniform3fv(location, 1, glm::value_ptr(value));
    }
}

void GlProgram::Set(GLint location, const glm::vec4& value) {
    if (location >= 0) {
        glUniform4fv(location, 1, glm::value_ptr(value));
    }
}

// GL_FALSE means no transpose: glm stores matrices by column, as GL expects them.
void GlProgram::Set(GLint location, const glm::mat3& value) {
    if (location >= 0) {
        glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void GlProgram::Set(GLint location, const glm::mat4& value) {
    if (location >= 0) {
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

// The overloads by name build a string and search the map on each call; a caller that sets a
// uniform very often can keep the result of Location instead.
void GlProgram::Set(const std::string& name, int value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, float value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, const glm::vec2& value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, const glm::vec3& value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, const glm::vec4& value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, const glm::mat3& value) { Set(Location(name), value); }

void GlProgram::Set(const std::string& name, const glm::mat4& value) { Set(Location(name), value); }

}  // namespace engine
