#pragma once

#include "platform/scene/load_handle.h"
#include "shell/ui/page.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::ui {

/// The title picture, with what is being loaded and how far that is. Texts are given translated.
class LoadingPanel final : public Page {
public:
    void Describe(Fields& fields) override;

    /// Also calls off a hide that is still waiting.
    void Show();
    /// After that much game time.
    void Hide(float delay);
    void SetInfo(std::string text);
    void SetLoadingInfo(std::string info, float percent);
    /// Follows the load until it ends, well or not.
    void SetLoadingInfo(std::string info, LoadHandle handle);

    /// Loads a scene under the text with that key and makes it the active one. After each failure it shows the retry
    /// box. `handle` must outlive the routine, and holds the load that succeeded when that ends.
    Routine LoadSceneWithRetry(std::string scenePath, std::string infoKey, LoadHandle* handle);
    /// Says that a load failed, and ends a frame after Retry is tapped.
    static Routine OfferRetry();

private:
    void OnCreate() override;
    Routine Follow(std::string info, LoadHandle handle);
    Routine HideAfter(float delay);

    Ref<Text> gameTitleLabel;
    Ref<Text> infoLabel;
    Ref<Text> infoValueLabel;
    Ref<Image> progressFill;

    RoutineHandle _following;
    RoutineHandle _hiding;
};

}  // namespace game::ui
