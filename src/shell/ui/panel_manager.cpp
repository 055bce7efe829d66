/*
 * Maps keys to page views and loads a page from its template when a lookup finds none. Get goes
 * through Find first, so a second request returns the page already there.
 */
#include "shell/ui/panel_manager.h"

#include "platform/scene/scenes.h"

namespace game::ui {

PanelView* PanelManager::Get(std::string_view key) {
    if (PanelView* registered = Find(key)) return registered;
    if (!HasTemplate(key)) return nullptr;

    Object* page = Instantiate(key, MainCanvas());
    auto* view = page->Get<PanelView>();
    if (view) {
        // A loadable view does not add itself in OnCreate; it is entered here, under the key asked
        // for rather than its own.
        Use<PanelManager>()._panelViews[std::string(key)] = view;
    } else {
        page->Destroy();
    }
    return view;
}

PanelView* PanelManager::Find(std::string_view key) {
    const auto& views = Use<PanelManager>()._panelViews;
    const auto found = views.find(key);
    // A page marked for destruction counts as gone, so Get loads a fresh one.
    if (found == views.end() || !found->second || found->second->GetObject().IsDoomed()) return nullptr;
    return found->second;
}

void PanelManager::Add(PanelView& panel) {
    if (!Find(panel.Key())) Use<PanelManager>()._panelViews[panel.Key()] = &panel;
}

void PanelManager::Remove(const PanelView& panel) {
    // Matched by view, not by key: a successor may already stand under the same key and must stay.
    std::erase_if(Use<PanelManager>()._panelViews, [&panel](const auto& entry) { return entry.second == &panel; });
}

void PanelManager::DestroyLoadedPages() {
    for (const auto& [key, view] : Use<PanelManager>()._panelViews) {
        if (view) view->DestroyPage();
    }
}

Object* PanelManager::MainCanvas() {
    Ref<Object>& canvas = Use<PanelManager>()._mainCanvas;
    if (!canvas) canvas = FindObjectWithTag("MainCanvas");
    return canvas;
}

}  // namespace game::ui
