/*
 * Stores the modules of the one living ModuleSet, reached through `current`. Slot numbers last as
 * long as the process, while each set fills its own table by slot for lookup and its own list for
 * running and destruction.
 */
#include "platform/core/module.h"

#include <algorithm>

namespace platform {
namespace {

ModuleSet* current = nullptr;

}  // namespace

int detail::NewModuleSlot() {
    static int count = 0;
    return count++;
}

Module* detail::FindModule(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    return current && index < current->_bySlot.size() ? current->_bySlot[index] : nullptr;
}

// The module is already constructed here, so modules that its constructor brought in stand before
// it in the order.
Module& detail::AddModule(int slot, std::unique_ptr<Module> module) {
    if (!current) Fatal("a module was used outside a World");
    if (FindModule(slot)) Fatal("a module was installed twice");
    const auto index = static_cast<std::size_t>(slot);
    if (index >= current->_bySlot.size()) current->_bySlot.resize(index + 1);
    current->_bySlot[index] = module.get();
    return *current->_inOrder.emplace_back(std::move(module));
}

ModuleSet::ModuleSet() {
    if (current) Fatal("only one World can exist at a time");
    current = this;
}

ModuleSet::~ModuleSet() {
    while (!_inOrder.empty()) {
        // Newest first; the slot is emptied before the module dies, so its destructor can find
        // older modules but not itself.
        std::unique_ptr<Module> module = std::move(_inOrder.back());
        _inOrder.pop_back();
        *std::find(_bySlot.begin(), _bySlot.end(), module.get()) = nullptr;
    }
    current = nullptr;
}

void ModuleSet::Run(Phase phase) {
    // By index: running one module may bring in another.
    for (std::size_t i = 0; i < _inOrder.size(); ++i) _inOrder[i]->Run(phase);
}

}  // namespace platform
