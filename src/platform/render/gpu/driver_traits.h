#pragma once

// What the driver behind the current context is like.

namespace platform {

bool IsSoftwareRasteriser();

/// Whether shaders should read the samples of a picture themselves, which takes OpenGL ES 3.1. That spares a software
/// rasteriser two passes over the picture; a graphics card resolves the samples next to free.
bool ReadsSamplesInShaders();

}  // namespace platform
