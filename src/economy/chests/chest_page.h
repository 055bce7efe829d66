#pragma once

#include "economy/chests/chest_reward.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace game::chests {

class ChestStage;
class IChestRewardView;

/// Plays the opening of a chest that has already been granted:
/// `PanelManager::Get<ChestPage>()->Show(chestSystem->GetChestReward(key), ChestPage::BackTo(Tab::Store))`.
class ChestPage final : public ui::Page {
public:
    /// An `onHide` that opens a tab. It belongs to the navigation bar, so it outlives the caller's page. After a chest
    /// that opened while the bar was hidden, as it is under a page that takes the tabs' place, it leaves the bar so.
    static Callback<> BackTo(ui::NavigationBarView::Tab tab);

    void Describe(Fields& fields) override;

    /// Hides the navigation bar, and with it the open tab's page: `onHide` needs an owner that survives this, and
    /// decides whether the bar returns. The empty reward shows nothing and only runs `onHide`.
    void Show(ChestReward reward, Callback<> onHide = {});
    void Hide();

    static IChestRewardView* GenerateRewardView(std::shared_ptr<IChestRewardData> data, Object& parent, bool canDouble);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Reveal();
    void Clear();

    TemplatePath stageTemplate;
    Ref<Image> stageImage;
    Ref<Text> titleText;
    Ref<Button> tapToContinueButton;
    Ref<Object> rewardContent;
    Ref<CanvasGroup> flash;

    /// It stands outside the canvas.
    Ref<ChestStage> _stage;
    /// One for each card.
    std::vector<Ref<Object>> _places;
    ChestReward _reward;
    Callback<> _onHide;
    /// Whether the navigation bar showed when the chest opened.
    bool _isOverTabs = true;
    std::optional<Vec3> _rewardDefaultPosition;
};

}  // namespace game::chests
