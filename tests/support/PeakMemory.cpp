#include "tests/support/PeakMemory.h"

#include <cstdint>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace Quillane::Testing {
namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
std::size_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

}  // namespace

std::optional<std::size_t> PeakMemory::Growth(const std::function<void()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        // Starts the peak over from the present size (the child's peak is inherited).
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t start = StatusBytes("VmRSS:");
        std::uint64_t growth = 0;
        try {
            work();
            const std::size_t peak = StatusBytes("VmHWM:");
            growth = peak > start ? peak - start : 0;
        } catch (...) {
            ::_exit(2);
        }
        const bool sent = ::write(channel[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    std::uint64_t growth = 0;
    const bool received = ::read(channel[0], &growth, sizeof growth) == sizeof growth;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return static_cast<std::size_t>(growth);
}

}  // namespace Quillane::Testing
