/*
 * Judges the driver by its renderer's name and the context's minor version, so a context must be
 * current before either question is asked.
 */
#include "platform/render/gpu/driver_traits.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace platform {

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

bool ReadsSamplesInShaders() {
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    return minorVersion >= 1 && IsSoftwareRasteriser();
}

}  // namespace platform
