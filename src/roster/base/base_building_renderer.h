#pragma once

#include "shell/game.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform
namespace game::previews {
class ModelViewRotator;
}

namespace game::base {

class BaseBuildingRotator;
class BaseController;

/// On the picture of the base page. It keeps a stage outside the canvas and shows what the stage's camera sees.
/// The stage and the bases on it end with the page.
class BaseBuildingRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the base on the stage, and turns it to its first angle.
    void RenderBuilding(BaseController& baseBuilding);
    void StopRendering();
    /// Where a point of the stage is seen, in canvas units.
    Vec3 ToCanvas(Vec3 stagePoint) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    TemplatePath stageTemplate;
    Ref<Image> picture;
    Ref<BaseBuildingRotator> touchArea;
    Ref<Object> _stage;
    Ref<Camera> _camera;
    Ref<previews::ModelViewRotator> _rotator;
    Ref<BaseController> _currentBase;
};

}  // namespace game::base
