/*
 * Builds a program from two sources, putting a version line and default precisions before each,
 * and throws with the driver's log if a step fails. Uniforms are set by name through a cache of
 * locations, which stays valid because the program is linked once, in the constructor. Use must
 * come before Set, as the glUniform calls act on the current program.
 */
#include "platform/render/gpu/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/render/gpu/driver_traits.h"

namespace platform {
namespace {

// GLSL wants the version line ahead of everything else, so Attach puts it first.
constexpr std::string_view Version = "#version 300 es\n";
constexpr std::string_view VersionWithSamples = "#version 310 es\n#define ReadsSamples\nprecision highp sampler2DMS;\n";
// Fragment shaders in GLSL ES have no default precision for floats or shadow samplers, and would
// not compile without one.
constexpr std::string_view Precisions =
    "precision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
constexpr int LogSize = 4096;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text =
        fmt::format("{}{}{}", ReadsSamplesInShaders() ? VersionWithSamples : Version, Precisions, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[LogSize] = "";
    // Read before the shader is deleted, and kept in a local buffer for the exception below.
    glGetShaderInfoLog(shader, LogSize, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: while attached, it lives on until the program goes.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[LogSize] = "";
    glGetProgramInfoLog(_id, LogSize, nullptr, log);
    throw std::runtime_error(fmt::format("A shader does not link: {}", log));
}

Shader::~Shader() {
    glDeleteProgram(_id);
}

void Shader::Use() const {
    glUseProgram(_id);
}

void Shader::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Shader::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(std::string_view name, glm::vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, glm::vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, glm::vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const glm::mat4& value) {
    // GLM stores matrices by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// Fills an array of vectors from its first element. The span must not be empty, since its front is
// taken.
void Shader::Set(std::string_view name, std::span<const glm::vec4> values) {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

// A missing name yields -1, which glUniform calls ignore; it is cached too, so the driver is asked
// once a name. The transparent comparison finds a known name without building a string.
int Shader::Location(std::string_view name) {
    auto found = _locations.find(name);
    if (found == _locations.end()) {
        // The driver needs a terminating null, which a string_view does not promise.
        const std::string key(name);
        found = _locations.emplace(key, glGetUniformLocation(_id, key.c_str())).first;
    }
    return found->second;
}

}  // namespace platform
