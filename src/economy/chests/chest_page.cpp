/*
 * Plays a chest opening whose rewards are already granted, as one timed routine. Show keeps the
 * reward and the caller's action, hides the navigation bar, readies the stage and starts Reveal,
 * which drops the chest, flashes, deals the cards one by one and only then offers the button that
 * leads to Hide. Hide tears the scene down, updates the currency counters, runs the caller's
 * action and last hints at possible upgrades. Show and Hide share Clear, so a new chest can start
 * over whatever the former one left.
 */
#include "economy/chests/chest_page.h"

#include "economy/chests/chest_stage.h"
#include "economy/chests/reward_views.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "roster/agent_page/soldier_navbar_item.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/navigation/armory_page_navigation_item.h"

namespace game::chests {

REGISTER_COMPONENT(ChestPage);

using ui::NavigationBarView;
using ui::PanelManager;

namespace {

// Reveal adds these waits up: the flash comes 0.2 + 1.2 = 1.4 seconds after Show, and three cards
// take 3 * 0.5 more, so the button appears at about 2.9 seconds.
constexpr float DropDelay = 0.2F;
/// From the start of the chest's clip until its lid is open.
constexpr float OpeningSeconds = 1.2F;
constexpr float FlashAlpha = 0.75F;
constexpr float FlashSeconds = 0.5F;
constexpr float CardInterval = 0.5F;
constexpr float CardStartScale = 2;
constexpr float CardPopSeconds = 0.2F;
constexpr float FinalScale = 1.2F;
constexpr float FinalScaleSeconds = 0.75F;
constexpr float FinalHeight = 120;
constexpr float FinalMoveSeconds = 0.5F;

// The cast also accepts agent cards, which derive from CardRewardData, so the type has to be
// compared as well. Holding 10 cards of 10 needed counts, 9 of 10 does not.
bool AllowsUpgrade(const ChestReward& reward, RewardType type) {
    return std::ranges::any_of(reward.rewards, [type](const auto& record) {
        const auto* card = dynamic_cast<const CardRewardData*>(record.get());
        return card && card->Type() == type && card->current >= card->target;
    });
}

template <class Tab>
void HintAtUpgrade(const ChestReward& reward, RewardType type) {
    if (Tab* tab = PanelManager::Find<Tab>(); tab && AllowsUpgrade(reward, type)) tab->ShowUpgradeAnimation();
}

}  // namespace

Callback<> ChestPage::BackTo(NavigationBarView::Tab tab) {
    auto* bar = PanelManager::Find<NavigationBarView>();
    return bar ? Callback<>(bar,
                            [bar, tab] {
                                // The page is looked up when the action runs, because Show sets
                                // _isOverTabs only after this callback has been made.
                                const auto* page = PanelManager::Find<ChestPage>();
                                if (!page || page->_isOverTabs) bar->Show(tab);
                            })
               : Callback<>();
}

void ChestPage::Describe(Fields& fields) {
    fields.Require("stageTemplate", stageTemplate);
    fields.Child("stageImage", stageImage);
    fields.Child("titleText", titleText, "Title");
    fields.Child("tapToContinueButton", tapToContinueButton);
    fields.Child("rewardContent", rewardContent);
    fields.Child("flash", flash);
}

void ChestPage::OnCreate() {
    _stage = Instantiate<ChestStage>(stageTemplate);
    stageImage->texture = _stage->camera->targetTexture;
    tapToContinueButton->onClick.Listen(this, &ChestPage::Hide);
}

void ChestPage::OnDestroy() {
    // The stage was instantiated without a parent, so it does not go away with this page and has
    // to be destroyed here.
    if (_stage) _stage->GetObject().Destroy();
}

void ChestPage::Show(ChestReward reward, Callback<> onHide) {
    auto* bar = PanelManager::Find<NavigationBarView>();
    // Read before the bar is hidden below, and before the early return, since an action from
    // BackTo consults it even for an empty reward.
    _isOverTabs = bar && bar->IsVisible();
    if (reward.IsEmpty()) return onHide();

    // The page may still be fading from the chest before.
    Clear();
    _onHide = std::move(onHide);
    _reward = std::move(reward);
    // Remembered on the first Show only. Reveal later moves the content to height 120 and scales
    // it to 1.2, so a position read on a later Show could be the moved one.
    if (!_rewardDefaultPosition) _rewardDefaultPosition = rewardContent->LocalPosition();
    rewardContent->SetLocalPosition(*_rewardDefaultPosition);
    rewardContent->SetLocalScale(1);
    // Stays off until Reveal has dealt the last card, so a tap cannot close the page halfway.
    tapToContinueButton->GetObject().SetActive(false);
    titleText->SetKey(_reward.chestKey);

    if (bar) bar->Hide();
    GetObject().SetAsLastSibling();
    View().Show();
    _stage->Prepare(_reward.chestKey);
    StartRoutine(Reveal());
}

Routine ChestPage::Reveal() {
    co_await Seconds(DropDelay);
    _stage->Drop();
    co_await Seconds(OpeningSeconds);
    flash->alpha = FlashAlpha;
    TweenFade(this, *flash, 0, FlashSeconds);
    _stage->LightUp();

    // Every place is laid out first, so that no card moves from under the finger when the next one appears.
    while (_places.size() < _reward.rewards.size()) _places.emplace_back(Object::Create("Place", rewardContent));
    for (int index = 0; index < std::ssize(_reward.rewards); ++index) {
        // An index of -1, the default, matches no card, and then none offers the doubling.
        GenerateRewardView(_reward.rewards[index], *_places[index], index == _reward.doubleRewardIndex);
        co_await Seconds(CardInterval);
    }

    TweenScale(this, *rewardContent, FinalScale, FinalScaleSeconds);
    TweenLocalMove(this, *rewardContent, {rewardContent->LocalPosition().x, FinalHeight, 0}, FinalMoveSeconds);
    _stage->PullBack();
    tapToContinueButton->GetObject().SetActive(true);
}

IChestRewardView* ChestPage::GenerateRewardView(std::shared_ptr<IChestRewardData> data, Object& parent,
                                                bool canDouble) {
    // The record's type picks the template, so Currency loads "RewardItems/CurrencyRewardItem". A
    // new RewardType needs a template of that name, with a view that reads the matching record.
    auto* view =
        Instantiate<IChestRewardView>(fmt::format("RewardItems/{}RewardItem", EnumName(data->Type())), &parent);
    view->Init(std::move(data), canDouble);
    view->GetObject().SetLocalScale(CardStartScale);
    TweenScale(view, view->GetObject(), 1, CardPopSeconds).SetEase(Ease::OutBounce);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chest_item_collect"));
    return view;
}

void ChestPage::Hide() {
    // Without this a call on a page already hidden would run the steps below again.
    if (!IsVisible()) return;
    View().Hide(true);
    Clear();
    const auto* counters = PanelManager::Get<ui::CurrencyView>();
    for (const CurrencyType type : {CurrencyType::Money, CurrencyType::Gold, CurrencyType::BaseResource}) {
        counters->CounterOf(type)->FillAfterReward();
    }

    // Taken out first, as the action may open the next chest on this page.
    const ChestReward reward = std::exchange(_reward, {});
    // The member is emptied before the call, so an action that shows another chest can store its
    // own callback without losing it. The hints below use the local reward for the same reason.
    std::exchange(_onHide, {})();
    HintAtUpgrade<ui::ArmoryPageNavigationItem>(reward, RewardType::Card);
    HintAtUpgrade<agent_page::SoldierNavbarItem>(reward, RewardType::AgentCard);
}

// Routines stop first so that Reveal deals no more cards, and tweens die before the flash is
// zeroed, or a running fade would write its alpha again. The reward and callback stay, as Hide
// still needs them afterwards.
void ChestPage::Clear() {
    StopAllRoutines();
    KillTweens(this);
    flash->alpha = 0;
    _stage->Clear();
    for (Object* place : std::exchange(_places, {})) place->Destroy();
}

}  // namespace game::chests
