#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Shine;
struct ReviewStep;
}  // namespace platform

namespace game::ui {

/// Asks for a rating: Later postpones the question, Rate runs the store's review flow.
class RatingPage final : public Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// Opens the game's page in the store.
    void DirectlyOpen();

private:
    void OnCreate() override;
    void OnLaterButtonClicked();
    void OnRateButtonClicked();
    void ShowWaiting(bool isWaiting);
    Routine InitReview();
    Routine LaunchReview();

    EventChannel* rateEvent = nullptr;
    Ref<Button> laterButton;
    Ref<Button> ratingButton;
    Ref<Object> ratingText;
    Ref<Object> ratingLoading;
    Ref<Shine> rateButtonShiny;
    BoolVariable* isRatingUsed = nullptr;
    IntVariable* ratingNextLevelDelay = nullptr;
    IntVariable* ratingLevelDelayAmount = nullptr;
    /// The application's identifier follows it.
    std::string storePagePrefix;

    RoutineHandle _request;
    RoutineHandle _launch;
    std::shared_ptr<const ReviewStep> _reviewInfo;
};

}  // namespace game::ui
