#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/InputHandler.h"
#include "runtime/ModuleComponent.h"
#include "runtime/ResetListener.h"
#include "runtime/SettingsListener.h"
#include "runtime/VariablesListener.h"

namespace Quillane::Testing {

// What the probe modules of a test saw, in order: "A.Apply j1", "B.Update 0.033", ...
struct Journal {
    std::vector<std::string> lines;

    // The lines since the last call.
    std::vector<std::string> Take();
    // The lines since the last call that start with prefix.
    std::vector<std::string> Take(const std::string& prefix);
};

// A story module that writes every call it gets into a journal and answers as configured.
// The registry keeps one module per exact class, so tests use the tagged classes below.
class ProbeModule : public Player::ModuleComponent,
                    public Player::InputHandler,
                    public Player::VariablesListener,
                    public Player::SettingsListener,
                    public Player::ResetListener {
public:
    ProbeModule(std::string name, Journal& journal, int order = 0);

    // Commands this probe schedules: an event under the command's id at its start time that
    // writes "<name>.Fire <id>".
    std::function<bool(const Player::Command&)> handles;
    // Commands after which this probe ends the timeline segment, as a wait does.
    std::function<bool(const Player::Command&)> breaksAfter;
    // Called from CollectResources.
    std::function<void(const Player::CommandList&, Player::IResourceRegistry&)> collect;
    // Called from the scheduled events, after the journal line.
    std::function<void(const Player::Command&)> onFire;
    // The call (without the name) that raises: "CollectResources", "Apply", "BeginCommands",
    // "UpdateModule", "OnInput".
    std::string throwIn;
    bool blocking = false;
    bool takesInput = false;
    // Whether UpdateModule writes a line (off for tests about other calls).
    bool journalUpdates = true;

    void SetActive(bool active) override;
    void CollectResources(const Player::CommandList& commands, Player::IResourceRegistry& registry) override;
    bool Apply(Player::Timeline& timeline, const std::shared_ptr<Player::Command>& command,
               Player::IResourceGetter& resources) override;
    void BeginCommands(Player::Timeline& timeline, const Player::CommandList& commands,
                       Player::IResourceGetter& resources) override;
    void UpdateModule(Player::Timeline& timeline, float dt) override;
    bool IsBlockingInput() override;
    bool OnInput(float x, float y, int screenWidth, int screenHeight) override;
    void OnVariablesChanged(const Player::VariableTable& variables) override;
    void ApplySettings(const Player::PlayerSettings& settings) override;
    void ResetModule() override;

    const std::string& Name() const { return name_; }

private:
    void Write(std::string line);
    void MaybeThrow(const char* call) const;

    std::string name_;
    Journal& journal_;
};

template <int Tag>
class TaggedProbe final : public ProbeModule {
public:
    using ProbeModule::ProbeModule;
};

using ProbeA = TaggedProbe<1>;
using ProbeB = TaggedProbe<2>;
using ProbeC = TaggedProbe<3>;
using ProbeD = TaggedProbe<4>;

}  // namespace Quillane::Testing
