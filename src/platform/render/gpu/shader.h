#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace platform {

/// A linked GLSL ES 3.00 program. Like all of this folder, it can only be made while a frame is being drawn.
class Shader {
public:
    /// The sources leave out the version and precision lines; `ReadsSamples` is defined where `sampler2DMS` is to be
    /// used. Throws with the compiler's log.
    Shader(std::string_view vertex, std::string_view fragment);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;

    /// These act on the program in use. A name that the program lacks is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, glm::vec2 value);
    void Set(std::string_view name, glm::vec3 value);
    void Set(std::string_view name, glm::vec4 value);
    void Set(std::string_view name, const glm::mat4& value);
    void Set(std::string_view name, std::span<const glm::vec4> values);

private:
    int Location(std::string_view name);

    unsigned _id = 0;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace platform
