#pragma once

#include "shell/ui/panel_manager.h"

namespace game::ui {

/// The base of every screen, pop-up and overlay: a component with a PanelView beside it.
class Page : public Component {
public:
    /// An override calls this one too.
    void Check() const override;

    PanelView& View() const;
    bool IsVisible() const { return View().Visible(); }
};

/// `co_await UntilHidden(page)`: until it starts to hide or is gone. Null counts as gone.
Wait UntilHidden(const Page* page);
Wait UntilHidden(PanelView* view);

}  // namespace game::ui
