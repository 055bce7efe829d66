/*
 * Reaches the PanelView beside a page and builds waits on its visibility.
 */
#include "shell/ui/page.h"

namespace game::ui {

void Page::Check() const {
    if (!Get<PanelView>()) throw ContentError(GetObject().Path() + ": a page needs a PanelView");
}

PanelView& Page::View() const {
    return *Get<PanelView>();
}

Wait UntilHidden(const Page* page) {
    return UntilHidden(page ? &page->View() : nullptr);
}

Wait UntilHidden(PanelView* view) {
    // Holds a Ref, since the view may be destroyed during the wait.
    return Until([view = Ref<PanelView>(view)] { return !view || !view->Visible(); });
}

}  // namespace game::ui
