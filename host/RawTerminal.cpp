/*
 * Switches the terminal to unbuffered, unechoed key input and restores the saved settings on
 * destruction, on a crash signal and while suspended. The handlers can reach only file-wide data,
 * so the settings and the stop flag are shared by the whole process. A stop signal merely sets the
 * flag, which the program has to poll through StopRequested.
 */
#include "host/RawTerminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace Quillane::Host {
namespace {

// Read by the signal handlers, so plain data set before they are installed.
termios savedSettings{};
termios rawSettings{};
volatile std::sig_atomic_t stopRequested = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnStop(int) {
    stopRequested = 1;
}

void OnCrash(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    // With the default action back, raising the signal again ends the process as that signal
    // normally would.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnContinue(int);

void OnSuspend(int) {
    const int saved = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    std::signal(SIGTSTP, SIG_DFL);
    // SIGTSTP is blocked while its own handler runs, so the process stops when this handler
    // returns, with the terminal already restored.
    std::raise(SIGTSTP);
    errno = saved;
}

void OnContinue(int) {
    const int saved = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &rawSettings);
    // OnSuspend left the default action in place; without this the next suspension would skip
    // restoring the terminal.
    std::signal(SIGTSTP, OnSuspend);
    errno = saved;
}

void Install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

bool RawTerminal::InputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool RawTerminal::Enter(std::string& error) {
    if (!InputIsTerminal() || tcgetattr(STDIN_FILENO, &savedSettings) != 0) {
        error = "standard input is not a terminal";
        return false;
    }
    rawSettings = savedSettings;
    // Without ICANON keys arrive without waiting for Return, and without ISIG Ctrl-C is read as
    // the character 3 instead of raising SIGINT.
    rawSettings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    // Without ICRNL the Return key arrives as '\r'.
    rawSettings.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
    // Zero for both makes read return at once when nothing is waiting; the waiting is left to poll
    // in ReadKey.
    rawSettings.c_cc[VMIN] = 0;
    rawSettings.c_cc[VTIME] = 0;
    for (int signal : kStopSignals) Install(signal, OnStop);
    for (int signal : kCrashSignals) Install(signal, OnCrash);
    Install(SIGTSTP, OnSuspend);
    Install(SIGCONT, OnContinue);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &rawSettings) != 0) {
        error = std::string("the terminal can not be set up: ") + std::strerror(errno);
        return false;
    }
    entered_ = true;
    return true;
}

RawTerminal::~RawTerminal() {
    // Without a successful Enter, savedSettings may still be all zero and must not be applied.
    if (!entered_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    for (int signal : kStopSignals) Install(signal, SIG_DFL);
    for (int signal : kCrashSignals) Install(signal, SIG_DFL);
    Install(SIGTSTP, SIG_DFL);
    Install(SIGCONT, SIG_DFL);
}

bool RawTerminal::StopRequested() {
    return stopRequested != 0;
}

std::optional<char> RawTerminal::ReadKey(double seconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Cut to whole milliseconds, so 0.0005 does not wait at all. Negative values become 0, as poll
    // would take them as no time limit.
    const int timeout = seconds > 0.0 ? static_cast<int>(seconds * 1000.0) : 0;
    // A signal also ends the wait with none, which lets the caller look at StopRequested.
    if (poll(&input, 1, timeout) <= 0 || (input.revents & POLLIN) == 0) return std::nullopt;
    char key = 0;
    if (read(STDIN_FILENO, &key, 1) != 1) return std::nullopt;
    return key;
}

int RawTerminal::Columns() const {
    winsize size{};
    // Fails when standard output is not a terminal, so 0 means the width is unknown.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

}  // namespace Quillane::Host
