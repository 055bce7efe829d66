/*
 * Paints the canvases into two batches, one for those in the world and one for the screen, when
 * the graphics module raises the events that the constructor listens to. The overlay takes two
 * steps: PrepareOverlay fills its batch and DrawOverlay flushes it, while world canvases are
 * painted and flushed in one. Both share the darkroom, whose frame is begun in PrepareOverlay.
 */
#include "platform/ui/draw/interface_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/particles/visual_effect.h"
#include "platform/render/graphics.h"
#include "platform/render/view.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

/// Bounds the rasters of a sheet that the camera is almost touching.
constexpr float LargestWorldRaster = 1024;

void PaintEffects(Painter& painter, const Object& object) {
    std::vector<EffectQuad> quads;
    for (const VisualEffect* effect : object.GetAll<VisualEffect>()) {
        if (effect->IsEnabled() && effect->isInInterface) effect->AppendQuads({}, quads);
    }
    for (const EffectQuad& quad : quads) {
        std::array<Painter::Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {Vec2(quad.corners[i]), quad.Uv(static_cast<int>(i))};
        painter.DrawLoose(Use<Graphics>().EffectAtlas(), corners, quad.Premultiplied());
    }
}

}  // namespace

InterfaceRenderer::InterfaceRenderer(const Interface& interface) : _interface(interface) {
    Use<Graphics>().drawInWorld.Listen(this, &InterfaceRenderer::DrawInWorld);
    Use<Graphics>().prepareOverlay.Listen(this, &InterfaceRenderer::PrepareOverlay);
    Use<Graphics>().drawOverlay.Listen(this, &InterfaceRenderer::DrawOverlay);
}

void InterfaceRenderer::DrawInWorld(const View& view) {
    // Blended polygons have to be drawn from back to front. A multimap also keeps canvases at the
    // same distance, in the order in which they came.
    std::multimap<float, const Canvas*, std::greater<>> farFirst;
    for (const Canvas* canvas : _interface.ActiveCanvases()) {
        if (canvas->space != CanvasSpace::World) continue;
        farFirst.emplace(Distance(canvas->GetObject().Position(), view.position), canvas);
    }
    for (const auto& [distance, canvas] : farFirst) {
        const Object& object = canvas->GetObject();
        const float scale = std::abs(object.WorldScale().x);
        // The diagonal serves as a radius for the visibility test. It is at least 1, since it is
        // divided by below.
        const float extent = std::max(Length(canvas->GetRect().Size()), 1.0F);
        if (!view.Sees(object.Position(), extent * scale)) continue;
        Mat4 toWorld = object.WorldMatrix();
        if (canvas->facesCamera) {
            // The camera's axes replace the canvas's own, and the last column keeps its place. The
            // scale went with the old columns, so it is applied again.
            toWorld = Mat4(Vec4(view.right * scale, 0), Vec4(view.up * scale, 0), Vec4(view.forward, 0), toWorld[3]);
        }
        // For a diagonal of 2048 units the limit is 1024 / 2048 = 0.5 pixel a unit, however near
        // the camera is.
        const float pixelsPerUnit = std::min(view.PixelsPerMetre(distance) * scale, LargestWorldRaster / extent);
        Painter painter(_world, _darkroom, view.viewProjection * toWorld, pixelsPerUnit, false);
        Paint(painter, Interface::OnCanvas(*canvas));
    }
    _world.Flush(Use<Graphics>().Stats());
}

void InterfaceRenderer::PrepareOverlay(bool* isCovered) {
    // If the last overlay was prepared but not drawn, its polygons are still in the batch.
    _overlay.Clear();
    _darkroom.BeginFrame(Use<Graphics>().IsInHaste());
    const Mat4 toClip = glm::ortho(0.0F, ScreenSize.x, 0.0F, ScreenSize.y);
    Painter painter(_overlay, _darkroom, toClip, static_cast<float>(Use<Graphics>().Size().y) / ScreenSize.y, true);
    Paint(painter, _interface.OnScreen());
    *isCovered |= painter.CoversScreen();
}

void InterfaceRenderer::DrawOverlay() {
    Graphics& graphics = Use<Graphics>();
    // Added right before the flush, so that its shader is made and used in this same call.
    if (graphics.MayRehearse()) _overlay.RehearseNext(*_darkroom.GetAtlas().White().texture, graphics.EffectAtlas());
    _overlay.Flush(graphics.Stats());
}

void InterfaceRenderer::Paint(Painter& painter, const std::vector<Shown>& shown) {
    for (const auto& [rect, appearance] : shown) {
        if (appearance.tint.a <= 0) continue;
        painter.Begin(appearance);
        const auto& elements = rect->Elements();
        for (const Element* element : elements) {
            if (element->IsEnabled()) element->Paint(painter);
        }
        // Comparing the counts spares a search for effects on an object that has no further
        // components.
        const bool hasOthers = rect->GetObject().Components().size() > elements.size() + 1;
        if (hasOthers && painter.IsScreen()) PaintEffects(painter, rect->GetObject());
    }
}

}  // namespace platform
