#pragma once

#include <map>

#include "shell/ui/panel_view.h"

namespace game::ui {

/// Finds pages by key, which is their class name unless given. A page that is not registered is loaded from the
/// template of that name, as the last child of the main canvas. Keep what it returns in a Ref.
class PanelManager final : public Module {
public:
    /// Null when there is neither such a page nor such a template.
    static PanelView* Get(std::string_view key);
    template <class T>
    static T* Get(std::string_view key = {}) {
        return Beside<T>(Get(KeyOf<T>(key)));
    }

    /// Never loads.
    static PanelView* Find(std::string_view key);
    template <class T>
    static T* Find(std::string_view key = {}) {
        return Beside<T>(Find(KeyOf<T>(key)));
    }
    template <class T>
    static bool IsLoaded(std::string_view key = {}) {
        return Find(KeyOf<T>(key)) != nullptr;
    }

    /// The first living page under a key stays.
    static void Add(PanelView& panel);
    static void Remove(const PanelView& panel);
    /// For when the screen that they belong to goes.
    static void DestroyLoadedPages();

    /// The object tagged "MainCanvas".
    static Object* MainCanvas();

private:
    template <class T>
    static std::string_view KeyOf(std::string_view key) {
        return key.empty() ? TypeName<T>() : key;
    }
    template <class T>
    static T* Beside(PanelView* view) {
        return view ? view->Get<T>() : nullptr;
    }

    std::map<std::string, Ref<PanelView>, std::less<>> _panelViews;
    Ref<Object> _mainCanvas;
};

}  // namespace game::ui
