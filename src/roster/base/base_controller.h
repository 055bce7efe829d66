#pragma once

#include "shell/game.h"

namespace platform {
class Model;
}

namespace game::base {

/// One part of a base. Its models are built up to its fill rate, and are a ghost above it.
class BaseChildController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empty and full are shown at once, anything between is eased towards. `isComplete` allows the part's effect.
    void Fill(float fillRate, bool isComplete);
    void PlayCompleteParticle() const;
    /// For authoring: shows `currentFillRate`.
    void TestFillRate();

    /// Where its price floats.
    Ref<Object> priceViewSnapTarget;
    float FillRate = 0;
    /// Each time it is shown full.
    Signal<> OnActive;

private:
    void Update() override;
    void SetMaterials();

    float emptyFillRate = 0, fullFillRate = 1, currentFillRate = 0;
    std::vector<Ref<Model>> _models;
    float _targetRate = 0, _currentRate = 0;
};

/// On the root of a base: shows how much of it is paid.
class BaseController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    /// Shows `currentResource` spread over the parts in their order.
    void FillChild(int currentResource, int childPrice);
    void SetFull();
    void SetComplete() const;

    /// In the order in which they are paid.
    std::vector<Ref<BaseChildController>> child;

private:
    void OnCreate() override { Hide(); }
};

}  // namespace game::base
