/*
 * Writes the calls a probe receives into a shared journal, then lets the test's settings decide
 * what happens next. Where a call can raise, its line is written before the check, so the journal
 * also shows the call that failed. Apply ties the parts together: it schedules an event on the
 * timeline, and that event later writes a second line and runs the test's callback. Several probes
 * can share one journal, which then shows their calls interleaved in the order they happened.
 */
#include "tests/support/ProbeModule.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Quillane::Testing {
namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<std::string> Journal::Take() {
    return std::exchange(lines, {});
}

// Empties the whole journal, so lines without the prefix are dropped too and a later Take will not
// return them.
std::vector<std::string> Journal::Take(const std::string& prefix) {
    std::vector<std::string> taken;
    for (const std::string& line : Take()) {
        if (line.starts_with(prefix)) taken.push_back(line);
    }
    return taken;
}

ProbeModule::ProbeModule(std::string name, Journal& journal, int order)
    : ModuleComponent(order), name_(std::move(name)), journal_(journal) {}

void ProbeModule::Write(std::string line) {
    journal_.lines.push_back(name_ + "." + std::move(line));
}

void ProbeModule::MaybeThrow(const char* call) const {
    if (throwIn == call) throw std::runtime_error(name_ + " fails in " + call);
}

void ProbeModule::SetActive(bool active) {
    Write(std::string("SetActive ") + (active ? "1" : "0"));
    ModuleComponent::SetActive(active);
}

void ProbeModule::CollectResources(const Player::CommandList& commands, Player::IResourceRegistry& registry) {
    Write("CollectResources " + std::to_string(commands.size()));
    MaybeThrow("CollectResources");
    if (collect) collect(commands, registry);
}

bool ProbeModule::Apply(Player::Timeline& timeline, const std::shared_ptr<Player::Command>& command,
                        Player::IResourceGetter& /*resources*/) {
    Write("Apply " + command->id);
    MaybeThrow("Apply");
    // An unset handles means the probe takes no command. The Apply line is in the journal even for
    // a refused command.
    if (!handles || !handles(*command)) return false;
    // The event shares ownership of the command but holds a bare pointer to the probe, so the
    // probe must outlive any timeline that can still fire it.
    timeline.AddEvent(command->id, command->startTime, [this, command](float) {
        Write("Fire " + command->id);
        if (onFire) onFire(*command);
    });
    // Reached just for commands the probe handled, so breaksAfter alone cannot end a segment. The
    // event is added before the break.
    if (breaksAfter && breaksAfter(*command)) timeline.Break();
    return true;
}

void ProbeModule::BeginCommands(Player::Timeline& /*timeline*/, const Player::CommandList& commands,
                                Player::IResourceGetter& /*resources*/) {
    Write("BeginCommands " + std::to_string(commands.size()));
    MaybeThrow("BeginCommands");
}

void ProbeModule::UpdateModule(Player::Timeline& /*timeline*/, float dt) {
    if (journalUpdates) Write("UpdateModule " + Number(dt));
    // Raises even when journalUpdates is off, in which case no line precedes the exception.
    MaybeThrow("UpdateModule");
}

bool ProbeModule::IsBlockingInput() {
    return blocking;
}

bool ProbeModule::OnInput(float x, float y, int screenWidth, int screenHeight) {
    Write("OnInput " + Number(x) + " " + Number(y) + " " + std::to_string(screenWidth) + "x" +
          std::to_string(screenHeight));
    MaybeThrow("OnInput");
    return takesInput;
}

void ProbeModule::OnVariablesChanged(const Player::VariableTable& variables) {
    std::string line = "OnVariablesChanged";
    for (const auto& [name, value] : variables) line += " " + name + "=" + value;
    Write(std::move(line));
}

void ProbeModule::ApplySettings(const Player::PlayerSettings& settings) {
    Write("ApplySettings " + Number(settings.volume) + " " + Number(settings.textBoxAlpha) + " " +
          Number(settings.textSpeed));
}

void ProbeModule::ResetModule() {
    Write("ResetModule");
}

}  // namespace Quillane::Testing
