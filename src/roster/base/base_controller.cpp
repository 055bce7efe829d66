/*
 * Spreads what is paid for a base over its parts, in order, and shows each part's share as a fill
 * rate on its models. The base hands every part a fraction, which the part keeps as a target.
 * Update then moves the shown rate towards that target, while full and empty jump there at once.
 * Each change reaches the models through SetMaterials.
 */
#include "roster/base/base_controller.h"

#include "platform/render/model.h"

namespace game::base {

REGISTER_COMPONENT(BaseChildController);
REGISTER_COMPONENT(BaseController);

namespace {

constexpr float FullWithin = 0.01F, SettledWithin = 0.001F;
constexpr float ApproachRate = 3;
/// Far above any part, so that a full one shows no seam.
constexpr float OverfullRate = 10;
constexpr float PartEffectSeconds = 5;
constexpr float CompletionEffectHeight = 0.5F;

Object& PlayEffect(std::string_view path, Vec3 position, const Object& owner) {
    Object& effect = *Instantiate(path, position, NoRotation);
    effect.SetLayer(owner.Layer(), true);
    return effect;
}

}  // namespace

void BaseChildController::Describe(Fields& fields) {
    fields.Child("priceViewSnapTarget", priceViewSnapTarget, "PricePoint");
    fields.Add("emptyFillRate", emptyFillRate);
    fields.Add("fullFillRate", fullFillRate);
    fields.Add("currentFillRate", currentFillRate);
}

// A rate within 0.01 of full counts as full, so 0.995 shows as 1. For a rate in between, only the
// target moves here and the models keep the old rate until Update runs.
void BaseChildController::Fill(float fillRate, bool isComplete) {
    FillRate = _targetRate = fillRate;
    if (std::abs(1 - fillRate) < FullWithin) {
        if (isComplete) PlayCompleteParticle();
        OnActive.Raise();
        _currentRate = _targetRate = 1;
    } else if (fillRate == 0) {
        _currentRate = 0;
    }
    SetMaterials();
}

void BaseChildController::Update() {
    if (std::abs(_targetRate - _currentRate) <= SettledWithin) return;
    // The cap stops a long frame from overshooting: 0.5 s would give 1.5 times the gap, and is cut
    // to the whole gap.
    _currentRate += (_targetRate - _currentRate) * std::min(Time::Delta() * ApproachRate, 1.0F);
    SetMaterials();
}

void BaseChildController::SetMaterials() {
    // The models are gathered on first use and kept, so one added later is not painted.
    if (_models.empty()) {
        for (Model* model : GetAllInChildren<Model>(true)) _models.emplace_back(model);
    }
    const float shown =
        _currentRate >= 1 ? OverfullRate : Mix(emptyFillRate, fullFillRate, std::max(_currentRate, 0.0F));
    for (Model* model : _models) model->SetFloat("_FillRate", shown);
}

void BaseChildController::PlayCompleteParticle() const {
    PlayEffect("BasePartCompleted", priceViewSnapTarget->Position(), GetObject()).Destroy(PartEffectSeconds);
}

void BaseChildController::TestFillRate() {
    FillRate = _currentRate = _targetRate = currentFillRate;
    SetMaterials();
}

void BaseController::Describe(Fields& fields) {
    fields.Require("child", child);
}

void BaseController::FillChild(int currentResource, int childPrice) {
    int left = currentResource;
    for (BaseChildController* part : child) {
        const bool isPaid = left >= childPrice;
        // With 250 paid at 100 a part, the parts get 1, 1, 0.5 and then 0, as the negative rest is
        // raised to zero.
        part->Fill(isPaid ? 1 : static_cast<float>(std::max(left, 0)) / static_cast<float>(childPrice), !isPaid);
        left -= childPrice;
    }
}

void BaseController::SetFull() {
    for (BaseChildController* part : child) part->Fill(1, false);
}

void BaseController::SetComplete() const {
    PlayEffect("BaseCompleted", GetObject().Position() + WorldUp * CompletionEffectHeight, GetObject());
}

}  // namespace game::base
