/*
 * Films a base on a separate stage and puts the camera's texture on the page's picture.
 * RenderBuilding swaps the base on the stage, and StopRendering only switches the stage off, so
 * the last base stays there.
 */
#include "roster/base/base_building_renderer.h"

#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_rotator.h"
#include "roster/base/base_controller.h"
#include "roster/previews/model_view_rotator.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingRenderer);

void BaseBuildingRenderer::Describe(Fields& fields) {
    fields.Require("stageTemplate", stageTemplate);
    fields.Child("picture", picture, ".");
    fields.Child("touchArea", touchArea, ".");
}

void BaseBuildingRenderer::OnCreate() {
    _stage = Instantiate(stageTemplate);
    _stage->KeepAcrossScenes();
    _camera = _stage->GetInChildren<Camera>(true);
    _rotator = _stage->GetInChildren<previews::ModelViewRotator>(true);
    picture->texture = _camera->targetTexture;
    touchArea->rotator = _rotator;
}

void BaseBuildingRenderer::OnDestroy() {
    // The stage is kept across scenes, so it has to be destroyed here by hand.
    if (_stage) _stage->Destroy();
}

void BaseBuildingRenderer::RenderBuilding(BaseController& baseBuilding) {
    // Hide comes before Show because the same object can be passed twice in a row, and it must end
    // up shown.
    if (_currentBase) _currentBase->Hide();
    _currentBase = &baseBuilding;
    baseBuilding.GetObject().SetParent(&_rotator->GetObject(), false);
    baseBuilding.GetObject().SetLayer(_stage->Layer(), true);
    baseBuilding.Show();
    _stage->SetActive(true);
    _rotator->Reset();
}

void BaseBuildingRenderer::StopRendering() {
    _stage->SetActive(false);
}

Vec3 BaseBuildingRenderer::ToCanvas(Vec3 stagePoint) const {
    const Bounds area = Rect::Of(picture->GetObject()).LocalBounds();
    // The viewport runs from 0 to 1 over the picture: on a width from -200 to 200, 0.75 lands at
    // 100.
    const Vec2 share(_camera->WorldToViewport(stagePoint));
    return picture->GetObject().TransformPoint(Vec3(area.min + (area.max - area.min) * share, 0));
}

}  // namespace game::base
