/*
 * Puts one base on the stage and keeps the picture, the buttons and the payment layout in step
 * with the building system. Show starts at the base under construction, the arrows walk between it
 * and the completed ones, and the system's events repaint what is on the stage. The displayed id
 * and the system's own ID are separate, and comparing them decides between the paying view and the
 * completed view. They part at a completion, where the system moves on first and the page follows
 * after a delay.
 */
#include "roster/base/base_building_page.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_fill_layout.h"
#include "roster/base/base_building_renderer.h"
#include "roster/base/base_building_system.h"
#include "roster/base/base_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/pointer_view.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingPage);

namespace {

using ui::NavigationBarView;
using ui::PanelManager;

constexpr float PointerDelay = 1;
/// How long a base that has just been completed stays on the stage.
constexpr float AdmireSeconds = 2;

}  // namespace

void BaseBuildingPage::Describe(Fields& fields) {
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Child("baseBuildingRenderer", baseBuildingRenderer, "Stage");
    fields.Child("baseBuildingFillLayout", baseBuildingFillLayout, "FillLayout");
    fields.Child("previousBaseButton", previousBaseButton);
    fields.Child("nextBaseButton", nextBaseButton);
    fields.Child("continueButton", continueButton);
    fields.Child("continueButtonText", continueButtonText, "ContinueButton/Label");
    fields.Child("baseBuildingNameLabel", baseBuildingNameLabel, "NameRibbon/Title");
    fields.Child("completedInfo", completedInfo);
    fields.Child("tutorialPointTarget", tutorialPointTarget, "FillButton");
}

void BaseBuildingPage::OnCreate() {
    continueButton->onClick.Listen(this, &BaseBuildingPage::OnContinueButtonClicked);
    previousBaseButton->onClick.Listen(this, [this] { ShowBaseBuilding(_currentBaseID - 1); });
    nextBaseButton->onClick.Listen(this, [this] { ShowBaseBuilding(_currentBaseID + 1); });
    baseBuildingSystem->OnFillRateChanged.Listen(this, &BaseBuildingPage::OnFillRateChanged);
    baseBuildingSystem->OnBaseCompleted.Listen(this, &BaseBuildingPage::OnBaseCompleted);
    baseBuildingSystem->baseBuildingCurrency->OnChanged.Listen(this, [this](int balance) {
        if (balance == 0) continueButton->GetObject().SetActive(true);
    });
}

void BaseBuildingPage::Show(bool progression) {
    const int id = baseBuildingSystem->GetBaseData().ID;
    // Opened with progression and a balance of 120, the button stays hidden until the listener in
    // OnCreate sees the balance reach 0.
    continueButton->GetObject().SetActive(!progression || baseBuildingSystem->baseBuildingCurrency->Get() <= 0);
    continueButtonText->SetKey(progression ? TEXT_KEY("continue") : TEXT_KEY("close"));
    if (progression && id == 0) _tutorial = StartRoutine(Tutorial());

    PanelManager::Get<NavigationBarView>()->Hide();
    ShowBaseBuilding(id);
    View().Show();
}

void BaseBuildingPage::Hide() {
    StopTutorial();
    baseBuildingRenderer->StopRendering();
    baseBuildingFillLayout->Hide();
    View().Hide();
}

// The id must lie between 0 and the system's current ID; the arrows are hidden at both ends to
// keep it there.
void BaseBuildingPage::ShowBaseBuilding(int id) {
    _currentBaseID = id;
    // Designs repeat, so two ids can share one object, for example 1 and 5 with four designs.
    // ShowPaidState therefore has to repaint it for each id.
    _currentBaseItem = &baseBuildingSystem->GetBaseItem(baseBuildingSystem->GetBaseConfig(id));
    baseBuildingNameLabel->SetText(FormatText("{0} {1}", Translate(TEXT_KEY("base")), id + 1));
    baseBuildingRenderer->RenderBuilding(*_currentBaseItem);
    ShowPaidState();
    if (IsUnderConstruction()) {
        baseBuildingFillLayout->ShowBaseBuildingInfo(*_currentBaseItem);
    } else {
        baseBuildingFillLayout->Hide();
    }
}

bool BaseBuildingPage::IsUnderConstruction() const {
    return _currentBaseID == baseBuildingSystem->GetBaseData().ID;
}

void BaseBuildingPage::ShowPaidState() {
    if (IsUnderConstruction()) {
        _currentBaseItem->FillChild(baseBuildingSystem->GetBaseData().currentResource,
                                    baseBuildingSystem->CurrentDesign().childPrice);
    } else {
        _currentBaseItem->SetFull();
    }
    completedInfo->SetActive(!IsUnderConstruction());
    previousBaseButton->GetObject().SetActive(_currentBaseID > 0);
    nextBaseButton->GetObject().SetActive(!IsUnderConstruction());
}

void BaseBuildingPage::OnFillRateChanged() {
    if (!IsVisible()) return;
    ShowPaidState();
    // Right after a completion the system's data already belongs to the next base while the
    // finished one is still on the stage, so the layout is left alone.
    if (IsUnderConstruction()) baseBuildingFillLayout->UpdateFillProgress();
}

void BaseBuildingPage::OnBaseCompleted() {
    if (!IsVisible()) return;
    StopTutorial();
    _currentBaseItem->SetComplete();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chapter_complete"));
    baseBuildingFillLayout->Hide();
    // The system has already moved on here, so next is its current ID: after id 3 it is 4. If the
    // player has gone to 4 in the meantime, or the page is closed, nothing happens.
    DelayedCall(this, AdmireSeconds, [this, next = _currentBaseID + 1] {
        if (IsVisible() && _currentBaseID != next) ShowBaseBuilding(next);
    }).RealTime();
}

void BaseBuildingPage::OnContinueButtonClicked() {
    Hide();
    PanelManager::Get<NavigationBarView>()->Show(NavigationBarView::Tab::Mission);
}

Routine BaseBuildingPage::Tutorial() {
    _pointerView = PanelManager::Get<ui::PointerView>();
    _pointerView->ShowOnCenter();
    co_await Seconds(PointerDelay);
    // The energy page and the store may be opened over this one, and the finger must not point through them.
    while (true) {
        ui::PointIfReachable(*tutorialPointTarget, *this);
        // Looked up again each frame so that StopTutorial hides the pointer in use now.
        _pointerView = PanelManager::Find<ui::PointerView>();
        co_await NextFrame();
    }
}

void BaseBuildingPage::StopTutorial() {
    // Without the stop the loop would bring the pointer back on the next frame.
    _tutorial.Stop();
    if (_pointerView) _pointerView->Hide();
    _pointerView = nullptr;
}

}  // namespace game::base
