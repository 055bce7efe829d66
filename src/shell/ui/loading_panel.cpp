/*
 * Shows loading progress and drives a scene load that is repeated until it succeeds. One routine
 * follows a load handle and rewrites the text and the bar every 0.1 seconds; another hides the
 * page after a delay. Each is stopped before its successor starts, so two followers never write
 * over each other.
 */
#include "shell/ui/loading_panel.h"

#include "platform/scene/scenes.h"
#include "platform/services/localization.h"
#include "platform/ui/text.h"
#include "shell/product.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/message_panel.h"

namespace game::ui {

REGISTER_COMPONENT(LoadingPanel);

namespace {
constexpr float ProgressInterval = 0.1F;
}

void LoadingPanel::Describe(Fields& fields) {
    fields.Child("gameTitleLabel", gameTitleLabel);
    fields.Child("infoLabel", infoLabel);
    fields.Child("infoValueLabel", infoValueLabel);
    fields.Child("progressFill", progressFill);
}

void LoadingPanel::OnCreate() {
    SetInfo("");
    gameTitleLabel->SetText(std::string(ProductName));
}

void LoadingPanel::Show() {
    // Comes before the visibility test, or a hide still waiting would close a page that is already
    // up. A visible page keeps its text and progress.
    _hiding.Stop();
    if (IsVisible()) return;
    View().Show();
    SetInfo(Translate(TEXT_KEY("loading")));
    progressFill->fillAmount = 0;
}

void LoadingPanel::Hide(float delay) {
    if (!IsVisible()) return;
    _hiding.Stop();
    _hiding = StartRoutine(HideAfter(delay));
}

Routine LoadingPanel::HideAfter(float delay) {
    co_await Seconds(delay);
    View().Hide();
}

void LoadingPanel::SetInfo(std::string text) {
    // A follower left running would write over this text at its next step.
    _following.Stop();
    infoLabel->SetText(std::move(text));
    infoValueLabel->SetText("");
}

void LoadingPanel::SetLoadingInfo(std::string info, float percent) {
    infoLabel->SetText(std::move(info));
    infoValueLabel->SetText(FormatText("{0}%", TruncateToInt(percent)));
    progressFill->fillAmount = Clamp01(percent / 100);
}

void LoadingPanel::SetLoadingInfo(std::string info, LoadHandle handle) {
    _following.Stop();
    _following = StartRoutine(Follow(std::move(info), std::move(handle)));
}

Routine LoadingPanel::Follow(std::string info, LoadHandle handle) {
    while (true) {
        SetLoadingInfo(info, handle.Progress() * 100);
        // Tested after the write, so the last progress is shown too.
        if (handle.IsDone()) co_return;
        co_await Seconds(ProgressInterval);
    }
}

Routine LoadingPanel::LoadSceneWithRetry(std::string scenePath, std::string infoKey, LoadHandle* handle) {
    while (true) {
        *handle = Use<Scenes>().LoadAsync(scenePath);
        // The follower of this attempt replaces that of the failed one.
        SetLoadingInfo(Translate(infoKey), *handle);
        co_await *handle;
        if (handle->Status() == LoadStatus::Succeeded) break;
        co_await OfferRetry();
    }
    Use<Scenes>().SetActive(handle->LoadedScene());
}

Routine LoadingPanel::OfferRetry() {
    LineInfoManager::Show(Translate(TEXT_KEY("no_internet_connection")));
    const Ref<MessagePanel> message = PanelManager::Get<MessagePanel>();
    co_await message->Show(false);
    // The box may be gone after the wait, hence the test.
    if (message) message->Hide();
    co_await NextFrame();
}

}  // namespace game::ui
