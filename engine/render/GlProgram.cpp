#include "engine/render/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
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
    // Fixed attribute slots shared by every program: position, normal, uv, local.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_normal");
    glBindAttribLocation(program, 2, "a_uv");
    glBindAttribLocation(program, 3, "a_local");
    glLinkProgram(program);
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
    program_ = program;
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        uniformTypes_[std::string(name, static_cast<size_t>(length))] = type;
    }
}

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

void GlProgram::Use() const { glUseProgram(program_); }

GLint GlProgram::Location(const std::string& name) {
    if (auto it = locations_.find(name); it != locations_.end()) {
        return it->second;
    }
    const GLint location = program_ != 0 ? glGetUniformLocation(program_, name.c_str()) : -1;
    locations_[name] = location;
    return location;
}

void GlProgram::Set(const std::string& name, int value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniform1i(l, value);
    }
}

void GlProgram::Set(const std::string& name, float value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniform1f(l, value);
    }
}

void GlProgram::Set(const std::string& name, const glm::vec2& value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniform2fv(l, 1, glm::value_ptr(value));
    }
}

void GlProgram::Set(const std::string& name, const glm::vec3& value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniform3fv(l, 1, glm::value_ptr(value));
    }
}

void GlProgram::Set(const std::string& name, const glm::vec4& value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniform4fv(l, 1, glm::value_ptr(value));
    }
}

void GlProgram::Set(const std::string& name, const glm::mat3& value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void GlProgram::Set(const std::string& name, const glm::mat4& value) {
    if (const GLint l = Location(name); l >= 0) {
        glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(value));
    }
}

}  // namespace engine
