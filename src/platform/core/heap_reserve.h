#pragma once

#include <thread>

#include "platform/core/module.h"

namespace platform {

/// Gets the memory that a drawn game will need from the system ahead of time, on a thread of its own, and keeps what
/// is freed. Touching fresh memory takes up to 4 ms a megabyte in a virtual machine, which was most of the time that
/// opening a page or loading a mission took. Only close to the memory budget is what was freed given back.
class HeapReserve final : public Module {
public:
    HeapReserve();

    /// Gives back to the system what the heap holds free, before something large replaces what was just freed.
    static void GiveBack();

private:
    void Run(Phase phase) override;

    std::jthread _toucher;
    /// The least resident memory since the last giving back.
    std::size_t _leastResident = 0;
};

}  // namespace platform
