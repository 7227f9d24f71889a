/*
 * Blocks the stop signals, then collects one synchronously.
 */
#include "host/StopSignals.h"

#include <pthread.h>
#include <csignal>
#include <stdexcept>

namespace Quillane::Host {
namespace {

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void StopSignals::Block() {
    // Wait uses the same set: a signal left unblocked would take its default action and end the
    // process instead of staying pending for sigwait.
    const sigset_t set = StopSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        throw std::runtime_error("the stop signals could not be blocked");
}

int StopSignals::Wait() {
    const sigset_t set = StopSet();
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    return signal;
}

}  // namespace Quillane::Host
