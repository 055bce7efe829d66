#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::base {

class BaseBuildingFillButton;
class BaseBuildingRenderer;
class BaseBuildingStorage;
class BaseBuildingSystem;
class BaseController;

/// Floats over the part being paid, with what that part still needs.
class BaseBuildingPriceView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The object of the base under construction.
    void SetTargetBase(BaseController& currentBaseController);
    void UpdatePriceLabel();
    void Hide() { GetObject().SetActive(false); }

private:
    void OnCreate() override { Hide(); }
    void LateUpdate() override;

    BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<Text> leftPriceLabel;
    Ref<BaseBuildingRenderer> baseBuildingRenderer;
    Ref<BaseController> _currentBase;
};

/// What the base page shows only for the base under construction.
class BaseBuildingFillLayout final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowBaseBuildingInfo(BaseController& baseItem);
    void UpdateFillProgress();
    void Hide();

private:
    BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<BaseBuildingPriceView> baseBuildingPriceView;
    Ref<BaseBuildingFillButton> fillBaseButton;
    Ref<BaseBuildingStorage> baseBuildingStorage;
    Ref<Image> baseBuildingProgress;
};

}  // namespace game::base
