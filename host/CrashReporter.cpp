#include "host/CrashReporter.h"

#include <unistd.h>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

namespace Quillane::Host {
namespace {

// The signal handler may not allocate or lock, so each change renders the whole report
// into the spare one of two fixed buffers and then publishes it with one atomic store.
constexpr std::size_t kReportBytes = 4096;

struct Report {
    std::array<char, kReportBytes> text{};
    std::size_t length = 0;
};

struct Metadata {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
    std::array<Report, 2> reports;
    std::atomic<int> published{-1};
};

Metadata& State() {
    static Metadata state;
    return state;
}

void Publish(Metadata& state) {
    const int next = state.published.load() == 0 ? 1 : 0;
    Report& report = state.reports[next];
    std::string text = "crash report metadata:";
    for (const auto& [key, value] : state.values) text += " " + key + "=\"" + value + "\"";
    text += "\n";
    report.length = std::min(text.size(), kReportBytes);
    std::memcpy(report.text.data(), text.data(), report.length);
    state.published.store(next);
}

void OnFatalSignal(int signal) {
    Metadata& state = State();
    const int index = state.published.load();
    if (index >= 0) {
        const Report& report = state.reports[index];
        [[maybe_unused]] ssize_t written = write(STDERR_FILENO, report.text.data(), report.length);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CrashReporter::SetUserMetadata(std::string_view key, std::string_view value) {
    Metadata& state = State();
    std::lock_guard lock(state.mutex);
    state.values.insert_or_assign(std::string(key), std::string(value));
    Publish(state);
}

std::map<std::string, std::string, std::less<>> CrashReporter::UserMetadata() {
    Metadata& state = State();
    std::lock_guard lock(state.mutex);
    return state.values;
}

void CrashReporter::InstallSignalHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);
    });
}

}  // namespace Quillane::Host
