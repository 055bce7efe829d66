#pragma once

// Draws the frame in the Draw phase: cameras with textures, the screen's camera, then the interface. Nothing touches
// the graphics device until a frame is drawn, and the game runs the same whether or not one ever is.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/core/module.h"
#include "platform/core/signal.h"
#include "platform/render/gpu/vertex_array.h"

namespace platform {

class Camera;
class RenderTarget;
class Texture;
class ViewTarget;
struct View;

enum class Pace {
    Thorough,  ///< Waits for everything, so the picture is always the same.
    InHaste,   ///< One frame of many: slow work is spread over those that follow.
};

class Graphics final : public Module {
public:
    Graphics();
    ~Graphics() override;

    /// Whether every frame is drawn. Off until told otherwise.
    void SetDrawing(bool isDrawing) { _isDrawing = isDrawing; }
    /// Draws the world as it stands now. Throws std::runtime_error when there is no graphics device.
    void DrawFrame(Pace pace = Pace::Thorough);
    /// Draws one frame of many, and shows it if there is a window.
    void PlayFrame();
    /// Of the frame being drawn.
    bool IsInHaste() const { return _pace == Pace::InHaste; }
    /// Whether the frame being drawn is one in which to have shaders compiled ahead of need.
    bool MayRehearse() const { return _mayRehearse; }
    /// Returns once everything drawn so far has reached its pixels.
    void WaitForRasteriser();
    /// Draws a frame and writes it, making the folder if need be. Throws std::runtime_error when it cannot.
    void SavePng(const std::filesystem::path& file);
    /// Draws a frame and gives its pixels: four bytes each, the top row first.
    std::vector<std::uint8_t> Capture();

    /// The picture in pixels, without the window's bars.
    glm::ivec2 Size() const;
    /// The counts of the frame being drawn, or else of the last one.
    DrawStats& Stats() { return _stats; }

    /// A model as its recipe frames it, on a transparent ground: four bytes a pixel, premultiplied, the bottom row
    /// first. Only from `prepareOverlay`.
    std::vector<std::uint8_t> ModelPicture(std::string_view model, glm::ivec2 size);
    /// The texture that `EffectQuad`s refer to. Only while a frame is drawn.
    const Texture& EffectAtlas();

    /// Raised before the screen camera draws. A listener that sets the flag will cover the whole picture, which saves
    /// drawing the world.
    Signal<bool*> prepareOverlay;
    /// Raised after the screen camera's picture, with its depth test on and depth writes off. Blending is set for
    /// premultiplied colours and no faces are culled; a listener leaves all that as it found it.
    Signal<View> drawInWorld;
    /// Raised last, with the whole picture as the viewport, the same blending and no depth test.
    Signal<> drawOverlay;

    void Run(Phase phase) override;

private:
    struct Device;

    Device& OpenDevice();
    void DrawCamera(const Camera& camera, ViewTarget& target);
    /// Binds where the interface goes, with the world's picture in it, or else black.
    void BeginOverlay(const RenderTarget* world);

    std::unique_ptr<Device> _device;
    DrawStats _stats;
    Pace _pace = Pace::Thorough;
    bool _isDrawing = false, _mayRehearse = false;
};

}  // namespace platform
