/*
 * Delays the settings file behind a restartable one-second step, which Flush cuts short.
 */
#include "app/SettingsWriter.h"

#include "host/Log.h"
#include "host/Step.h"
#include "runtime/Engine.h"

namespace Quillane::Player::DramaApp {

SettingsWriter::~SettingsWriter() {
    pending_.Stop();
}

void SettingsWriter::Changed() {
    Engine::ApplySettings(&settings_);
    // Stopping the earlier step restarts the delay: changes at 0 and 0.6 seconds give one write,
    // at about 1.6.
    pending_.Stop();
    pending_ = host_.StartStep(WriteAfterDelay());
}

bool SettingsWriter::Flush() {
    if (!IsPending()) return true;
    pending_.Stop();
    return settings_.Write(store_);
}

Host::Step SettingsWriter::WriteAfterDelay() {
    co_await Host::WaitSeconds(kDelaySeconds);
    if (!settings_.Write(store_)) Host::Log::Warning("the settings could not be written");
}

}  // namespace Quillane::Player::DramaApp
