#include "tools/playtest/process_signals.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace playtest {
namespace {

volatile std::sig_atomic_t isInterrupted = 0;

/// Runs in a child of the crashed process. Gives the program's own frames their functions and lines.
[[noreturn]] void Symbolise(void* const* frames, int count, int process) {
    constexpr int MostFrames = 64;
    static char addresses[MostFrames][24];
    static char program[48];
    std::snprintf(program, sizeof program, "--obj=/proc/%d/exe", process);
    const char* words[MostFrames + 5] = {"llvm-symbolizer-19", program, "--pretty-print", "--basenames"};
    int wordCount = 4;

    Dl_info self{}, info{};
    dladdr(reinterpret_cast<void*>(&HandleProcessSignals), &self);
    for (int i = 0; i < count && i < MostFrames; ++i) {
        if (!dladdr(frames[i], &info) || info.dli_fbase != self.dli_fbase) continue;
        // A return address lies just past its call.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase) - 1;
        std::snprintf(addresses[i], sizeof addresses[i], "0x%tx", offset);
        words[wordCount++] = addresses[i];
    }
    dup2(STDERR_FILENO, STDOUT_FILENO);
    if (wordCount > 4) execvp(words[0], const_cast<char* const*>(words));
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    _exit(0);
}

void OnCrash(int signal) {
    psignal(signal, "playtest crashed");
    void* frames[48];
    const int count = backtrace(frames, sizeof frames / sizeof *frames);
    const int process = getpid();
    // Not fork, whose handlers wait for the allocator's lock, which the crashed code may hold.
    const int child = _Fork();
    if (child == 0) Symbolise(frames + 1, count - 1, process);
    if (child > 0) waitpid(child, nullptr, 0);
    raise(signal);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigaction(signal, &action, nullptr);
}

void Interrupt(int /*signal*/) {
    isInterrupted = 1;
}

}  // namespace

void HandleProcessSignals() {
    for (const int signal : {SIGINT, SIGTERM}) Handle(signal, &Interrupt);
    // A run started to outlive its terminal, as under nohup, goes on when the terminal closes.
    struct sigaction hangUp{};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler != SIG_IGN) Handle(SIGHUP, &Interrupt);
    if (__has_feature(address_sanitizer)) return;

    // A stack of its own, so that an endless recursion is reported too.
    static char spareStack[1 << 17];
    const stack_t stack{.ss_sp = spareStack, .ss_size = sizeof spareStack};
    sigaltstack(&stack, nullptr);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP}) Handle(signal, &OnCrash);
}

void ThrowIfInterrupted() {
    if (isInterrupted) throw Interrupted();
}

}  // namespace playtest
