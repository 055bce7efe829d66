/*
 * Switches a tab between its icon and an unlock notice, and answers taps while it is locked. Show
 * stores the lock and the remaining count, which the label and the toast read later, so a language
 * change can rebuild the label without a new call.
 */
#include "shell/ui/navigation/locked_navbar_item.h"

#include "platform/services/localization.h"
#include "platform/ui/text.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/navigation/nav_bar_item.h"

namespace game::ui {

REGISTER_COMPONENT(LockedNavbarItem);

void LockedNavbarItem::Describe(Fields& fields) {
    fields.Child("unlockInfo", unlockInfo);
    fields.Child("infoText", infoText, "UnlockText");
    fields.Shared("languageChanged", languageChanged);
}

void LockedNavbarItem::OnCreate() {
    languageChanged->Listen(this, &LockedNavbarItem::FillText);
}

void LockedNavbarItem::Show(bool isLocked, int remainingLevel) {
    _isLocked = isLocked;
    _remainingLevel = remainingLevel;
    auto* item = Get<NavBarItem>();
    // NavBarItem ignores taps while this is set, so a tap cannot select the tab.
    item->IsLocked = isLocked;
    item->icon->GetObject().SetActive(!isLocked);
    unlockInfo->SetActive(isLocked);
    FillText();
}

void LockedNavbarItem::FillText() {
    infoText->SetText(FormatText("{0} {1}", _remainingLevel, Translate(TEXT_KEY("level_short"))));
}

void LockedNavbarItem::OnClick() {
    if (!_isLocked) return;
    // With 3 left the plural key is used, with 1 the singular.
    const std::string_view key = _remainingLevel > 1 ? TEXT_KEY("missions_to_unlock") : TEXT_KEY("mission_to_unlock");
    // The toast sounds the refusal.
    LineInfoManager::Show(FormatText("{0} {1}", _remainingLevel, Translate(key)));
}

}  // namespace game::ui
