/*
 * Runs the rating prompt on top of the platform's review service. Creation already requests a
 * review in the background, so that Rate can launch it without waiting if it is ready; otherwise
 * LaunchReview asks again. Success marks the rating as used, and a failure opens the store page
 * instead. Later raises the delay held in a shared variable.
 */
#include "shell/ui/rating/rating_page.h"

#include "platform/services/links.h"
#include "platform/services/review.h"
#include "platform/ui/ui.h"
#include "shell/product.h"
#include "shell/save/records.h"

namespace game::ui {

REGISTER_COMPONENT(RatingPage);

void RatingPage::Describe(Fields& fields) {
    fields.Shared("rateEvent", rateEvent);
    fields.Child("laterButton", laterButton);
    fields.Child("ratingButton", ratingButton);
    fields.Child("ratingText", ratingText, "RatingButton/Label");
    fields.Child("ratingLoading", ratingLoading);
    fields.Child("rateButtonShiny", rateButtonShiny, "RatingButton");
    fields.Shared("isRatingUsed", isRatingUsed);
    fields.Shared("ratingNextLevelDelay", ratingNextLevelDelay);
    fields.Shared("ratingLevelDelayAmount", ratingLevelDelayAmount);
    fields.Add("storePagePrefix", storePagePrefix);
}

void RatingPage::OnCreate() {
    laterButton->onClick.Listen(this, &RatingPage::OnLaterButtonClicked);
    ratingButton->onClick.Listen(this, &RatingPage::OnRateButtonClicked);
    _request = StartRoutine(InitReview());
}

void RatingPage::Show() {
    View().Show();
    rateButtonShiny->Play();
}

void RatingPage::Hide() {
    ShowWaiting(false);
    View().Hide();
    rateButtonShiny->Stop();
    StopAllRoutines();
}

void RatingPage::DirectlyOpen() {
    Use<Links>().Open(storePagePrefix + std::string(ApplicationIdentifier));
}

// The player's answer is saved at once: a game killed before the next full save would ask him again.
void RatingPage::OnLaterButtonClicked() {
    // Postponements add up: with a step of 5 and a delay of 0, two taps on separate showings give
    // 10.
    ratingLevelDelayAmount->Add(ratingNextLevelDelay->Get());
    save::Records::Flush();
    Hide();
}

void RatingPage::OnRateButtonClicked() {
    // A second tap during the review would otherwise start a second flow.
    if (_launch.IsRunning()) return;
    rateEvent->Raise();
    _launch = StartRoutine(LaunchReview());
}

void RatingPage::ShowWaiting(bool isWaiting) {
    ratingLoading->SetActive(isWaiting);
    ratingText->SetActive(!isWaiting);
}

Routine RatingPage::InitReview() {
    const auto request = Use<Review>().Request();
    co_await Until([request] { return request->isDone; });
    if (request->succeeded) _reviewInfo = request;
}

Routine RatingPage::LaunchReview() {
    ShowWaiting(true);
    if (!_reviewInfo) {
        // The background request may still be pending; once stopped, it cannot set _reviewInfo
        // beside the new one.
        _request.Stop();
        co_await InitReview();
    }
    bool succeeded = false;
    // Taken out of the member, so one result is launched at most once and a later attempt requests
    // anew.
    if (const auto reviewInfo = std::exchange(_reviewInfo, nullptr)) {
        const auto flow = Use<Review>().Launch(reviewInfo.get());
        co_await Until([flow] { return flow->isDone; });
        succeeded = flow->succeeded;
    }
    // Hide stops the page's routines, this one among them, so no co_await may follow.
    Hide();
    if (succeeded) {
        isRatingUsed->Set(true);
        save::Records::Flush();
    } else {
        DirectlyOpen();
    }
}

}  // namespace game::ui
