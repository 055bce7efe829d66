/*
 * Draws a frame in a fixed order: cameras that fill textures, then the world for the screen's
 * camera, then the interface on top. Handlers take part through events, and one of them can report
 * the screen as covered, which leaves the world out and frees the frame for rehearsing. The
 * picture ends either in the window or in a frame that can be read back, which Capture and SavePng
 * rely on. Objects on the graphics device live in Device, which is opened with the first frame.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "platform/core/heap_reserve.h"
#include "platform/core/time.h"
#include "platform/model/model_library.h"
#include "platform/render/camera.h"
#include "platform/render/gpu/driver_traits.h"
#include "platform/render/gpu/kept_fences.h"
#include "platform/render/model_picture.h"
#include "platform/render/passes/mesh_collector.h"
#include "platform/render/passes/rehearsal.h"
#include "platform/render/resolution_governor.h"
#include "platform/render/stage.h"
#include "platform/render/window.h"

namespace platform {
namespace {

constexpr int BytesPerPixel = 4;
constexpr float ScreenVignette = 0.04F;
/// Without a graphics card the world is drawn no taller than this and stretched; the interface stays sharp.
constexpr int TallestSoftwarePicture = 1280;
/// Keeps the time that moves water and clouds exact in a float.
constexpr double TimePeriod = 10000;
/// A long lens keeps a rifle from looking bent.
constexpr float PictureFieldOfView = 14;
const Color Transparent{0, 0, 0, 0};

// Adds the quads of the effects on these layers and picks one light as the flash. Quads are added
// even where the effect's light is out of view.
void CollectEffects(const View& view, LayerMask layers, DrawList& list) {
    const EffectViewer viewer{view.right, view.up, view.forward, view.position, 1 / view.focalLength};
    float mostWeight = 0;
    for (const VisualEffect* effect : Use<Stage>().effects) {
        if (effect->isInInterface || !layers.Contains(effect->GetObject().Layer())) continue;
        effect->AppendQuads(viewer, list.quads);
        const EffectLight light = effect->Light();
        if (light.range <= 0 || !view.Sees(light.position, light.range)) continue;
        // Brightness fades with distance in proportion to the range: a light of range 10 weighs
        // its full brightness at the viewer and half of it 10 away. On a tie the earlier one
        // stays.
        const float weight =
            Length(light.color) * light.range / (light.range + Distance(light.position, view.position));
        if (weight <= mostWeight) continue;
        mostWeight = weight;
        list.flash = light;
    }
}

}  // namespace

// Members are destroyed from the last to the first, so the order of declaration matters here. Two
// of them question the driver as they are initialised, so the context must already be current.
struct Graphics::Device {
    /// Made on demand: a page of pure interface needs none of it.
    ViewRenderer& Renderer(DrawStats& stats) {
        if (!renderer) renderer = std::make_unique<ViewRenderer>(stats);
        return *renderer;
    }

    // Keeps its target until another size is asked for, and makes it the frame to read back. It
    // has no depth, as the interface is drawn without a depth test.
    const RenderTarget& UsePlainFrame(glm::ivec2 size) {
        if (!plainFrame || plainFrame->Size() != size) {
            plainFrame = std::make_unique<RenderTarget>(std::make_shared<Texture>(size, TextureFormat::Rgba), nullptr);
        }
        return *(frame = plainFrame.get());
    }

    /// First, so that it is the last to go.
    KeptFences fences;
    const bool isSoftware = IsSoftwareRasteriser();
    std::unique_ptr<ViewRenderer> renderer;
    MeshCollector collector;
    Rehearsal rehearsal;
    ResolutionGovernor governor;
    bool hasDrawnWorld = false;
    std::unique_ptr<ViewTarget> world, portrait;
    std::unique_ptr<RenderTarget> plainFrame;
    /// Where the interface is drawn unless into the window: straight over the world's picture if there is one of the
    /// right size.
    const RenderTarget* frame = nullptr;
};

Graphics::Graphics() {
    // Modules end in the reverse order of their making, and the context must outlive what is drawn with it.
    Use<Window>();
}

Graphics::~Graphics() = default;

void Graphics::Run(Phase phase) {
    if (phase == Phase::Draw && _isDrawing) PlayFrame();
    if (phase == Phase::FrameEnd && _device) _device->collector.LetIdleLandscapesGo();
}

void Graphics::PlayFrame() {
    const auto start = std::chrono::steady_clock::now();
    DrawFrame(Pace::InHaste);
    Window& window = Use<Window>();
    if (!window.IsShown()) return;
    // Presenting ends the driver's batch, so its fence must be held before.
    KeptFences::Keep();
    window.Present();
    // The governor learns from frames with a world in them, since its scale changes nothing else.
    // The time covers drawing and presenting.
    if (!_device->isSoftware || !_device->hasDrawnWorld) return;
    _device->governor.Note(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

glm::ivec2 Graphics::Size() const {
    return Use<Window>().Picture().size;
}

Graphics::Device& Graphics::OpenDevice() {
    if (!_device) {
        // Must come first: making a Device already calls OpenGL.
        Use<Window>().RequireContext();
        _device = std::make_unique<Device>();
    }
    return *_device;
}

void Graphics::DrawFrame(Pace pace) {
    _pace = pace;
    if (IsInHaste()) Use<HeapReserve>();
    // Noted before OpenDevice makes the device, after which the two cases look alike.
    const bool isFirst = !_device;
    Device& device = OpenDevice();
    _stats = {};
    device.fences.LetOldOnesGo();
    const glm::ivec2 size = Size();
    // A picture 2560 high gets a scale of 0.5, one of 1280 or less stays at 1.
    const float worldScale = device.isSoftware ? std::min(1.0F, 1.0F * TallestSoftwarePicture / size.y) : 1;
    // Turns a size on the canvas into device pixels: half the canvas's width in a picture 1920
    // wide gives 960, before the scale.
    const auto pixels = [&](Vec2 canvasSize) {
        return glm::ivec2(glm::round(canvasSize / ScreenSize * Vec2(size) * worldScale));
    };

    device.collector.BeginFrame(IsInHaste());
    // Textures are filled before the world and the interface, so that whatever shows them gets
    // this frame's picture.
    for (const Camera* camera : Use<Stage>().cameras) {
        if (!camera->targetTexture) continue;
        ViewTarget& target = ViewTarget::Sized(camera->targetTexture->_target, pixels(camera->ScreenSize()));
        DrawCamera(*camera, target);
        // Handed over again each frame, since a change of size may have replaced the target.
        camera->targetTexture->_picture = target.picture.Colors();
    }
    bool isCovered = false;
    prepareOverlay.Raise(&isCovered);
    // Let go once the handlers of prepareOverlay are done; ModelPicture asks for its target anew.
    device.portrait.reset();
    // The first frame is spared, and so are frames with a visible world or without haste.
    _mayRehearse = isCovered && IsInHaste() && !isFirst;
    if (_mayRehearse && !device.rehearsal.IsOver()) {
        device.rehearsal.DrawNext(device.Renderer(_stats), ViewTarget::Sized(device.world, pixels(ScreenSize)));
    }
    const Camera* camera = isCovered ? nullptr : Use<Stage>().ScreenCamera();
    device.hasDrawnWorld = camera != nullptr;
    if (camera) {
        // The governor's scale shrinks the world's picture alone; BeginOverlay stretches it to the
        // full size.
        DrawCamera(*camera, ViewTarget::Sized(device.world, pixels(ScreenSize * device.governor.Scale())));
    } else if (_mayRehearse) {
        // Laid on the device in the frame in which the loading page began to fade, the level's meshes held it up by
        // 5 to 21 ms.
        device.collector.Prepare();
    }
    // Read after drawing and preparing, both of which may make meshes.
    _stats.meshesMade = device.collector.MadeThisFrame();
    BeginOverlay(camera ? &device.world->picture : nullptr);
    drawOverlay.Raise();
    // Clears and copies obey the scissor test, so one left on by a handler would clip the next
    // frame.
    glDisable(GL_SCISSOR_TEST);
}

// Gathers meshes and effects into a list and draws it into the target. The vignette and the
// drawInWorld event are for the screen's camera alone.
void Graphics::DrawCamera(const Camera& camera, ViewTarget& target) {
    const Object& object = camera.GetObject();
    const View view(object.Position(), object.Rotation(), camera.fieldOfView, camera.nearClip, camera.farClip,
                    target.Size());
    const bool isScreen = !camera.targetTexture;
    DrawList list{.atmosphere = camera.Lighting(),
                  .background = camera.background,
                  .vignette = isScreen && !camera.background ? ScreenVignette : 0,
                  .time = static_cast<float>(std::fmod(Time::PreciseNow(), TimePeriod)),
                  .isInHaste = IsInHaste()};
    // A texture without sky or background stays see-through around its objects, so it can be laid
    // over other things.
    if (!isScreen && !camera.sky && !list.background) list.background = Transparent;
    _device->collector.Fill(camera.VisibleLayers(), list);
    CollectEffects(view, camera.VisibleLayers(), list);
    _device->Renderer(_stats).Draw(view, list, target);
    if (isScreen) drawInWorld.Raise(view);
}

// Chooses where the interface goes and puts the world's picture under it. A frame in haste with a
// shown window goes straight there; otherwise the world's own target serves if its size fits, and
// failing that a plain frame.
void Graphics::BeginOverlay(const RenderTarget* world) {
    const Window& window = Use<Window>();
    const auto [corner, size] = window.Picture();
    glClearColor(0, 0, 0, 1);
    if (IsInHaste() && window.IsShown()) {
        RenderTarget::BindWindow(corner, size);
        // The bars too, also one of a single column beside a picture that starts at the corner.
        if (!world || size != window.Surface()) glClear(GL_COLOR_BUFFER_BIT);
        if (world) {
            world->CopyToWindow(corner, size);
        } else if (_mayRehearse && _device->world) {
            // The first copies had held up a fight's frame by 35 to 65 ms.
            _device->rehearsal.CopyIntoWindow(_device->world->picture, corner);
        }
    } else if (world && world->Size() == size) {
        (_device->frame = world)->Bind();
    } else {
        _device->UsePlainFrame(size).Bind();
        // The copy covers the whole frame, so clearing is needed just when there is no world.
        world ? world->CopyTo(*_device->frame) : glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already: 0.5 at alpha 0.5 over 0.8
    // gives 0.5 + 0.8 * 0.5 = 0.9.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one model with studio light on a transparent ground and waits for the pixels, bottom row
// first. The device must be open already.
std::vector<std::uint8_t> Graphics::ModelPicture(std::string_view model, glm::ivec2 size) {
    const std::shared_ptr<const Mesh> mesh = Use<ModelLibrary>().Get(model);
    DrawList list{.meshes = {_device->collector.AtRest(mesh)},
                  .atmosphere = Atmosphere::Studio(mesh->icon.rotation.y),
                  .background = Transparent};
    ViewTarget& target = ViewTarget::Sized(_device->portrait, size);
    _device->Renderer(_stats).Draw(FrameModel(*mesh, size, PictureFieldOfView), list, target);
    return target.picture.ReadPixels();
}

const Texture& Graphics::EffectAtlas() {
    return _device->Renderer(_stats).EffectAtlas();
}

void Graphics::WaitForRasteriser() {
    // Without a device nothing has been drawn, so there is nothing to wait for.
    if (_device) KeptFences::Finish();
}

std::vector<std::uint8_t> Graphics::Capture() {
    DrawFrame();
    // BeginOverlay sets this frame just when it draws outside the window.
    std::vector<std::uint8_t> pixels = _device->frame->ReadPixels();
    const std::ptrdiff_t row = Size().x * BytesPerPixel;
    // OpenGL gives the bottom row first, so rows are swapped from both ends inwards; with an odd
    // number the middle one stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - row; top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    // The drawing may leave other values in the alpha channel, which would make the saved picture
    // see-through. Bytes 3, 7, 11 and so on are set.
    for (std::size_t alpha = BytesPerPixel - 1; alpha < pixels.size(); alpha += BytesPerPixel) pixels[alpha] = 255;
    return pixels;
}

void Graphics::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = Capture();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixels without copying them, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Size().x, Size().y, 8 * BytesPerPixel,
                                           Size().x * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace platform
