#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/graphics/Graphics.h"
#include "resources/ResourceSet.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/Scene2D.h"
#include "scene/TransformNode.h"
#include "tests/scene/ProbeNode.h"
#include "tests/support/EngineFixture.h"

namespace Quillane::Testing {

// An engine, graphics (the null device, or the headless GL device), a Scene2D module with
// the group, anchor, variants and animation kinds and the test kinds registered.
class SceneFixture : public EngineFixture {
protected:
    explicit SceneFixture(bool gpu = false, int screenWidth = 1280, int screenHeight = 720);

    using Description = std::shared_ptr<Player::Scene2DNodes::NodeDescription>;

    // Canvas size, layers (influence 1) and the descriptions, as a story starts.
    void Start(int canvasWidth, int canvasHeight, const std::vector<std::string>& layers,
               std::vector<Description> descriptions);
    // A state begins with these commands.
    void Begin(const Player::CommandList& commands);
    // What the add step does: shown, the description's tree built with the object's
    // variables, leaves ordered. nullptr when the object is not there.
    Player::SceneObject* Build(const std::string& objectId, const std::string& descriptionId);
    // What the variables step does: the variables merged in and the tree rebuilt.
    void SetVars(const std::string& objectId, const Player::VariableTable& variables);

    // A state on the fixture's timeline: it begins with these commands (the objects they
    // add exist, hidden) and every command is applied; nothing has played yet.
    void Schedule(const Player::CommandList& commands);
    // Plays the timeline on to this many milliseconds after the state's start.
    void PlayTo(int milliseconds);

    static Description Group(std::string id, float x, float y, float scale,
                             std::vector<Description> children);
    static Description Probe(std::string id, std::string layer, float x = 0, float y = 0, float w = 0,
                             float h = 0);
    static Description Anchor(std::string id, std::string layer, float x, float y, float scale);
    static std::shared_ptr<Player::Commands::Scene2D::AddObject> Add(std::string objectId,
                                                                     std::string descriptionId);
    static std::shared_ptr<Player::Commands::Scene2D::SetObjectVars> Vars(
        std::string objectId, std::initializer_list<std::pair<const std::string, std::string>> variables);

    Player::Scene2D& Scene() { return *scene; }

    Host::Graphics* graphics = nullptr;
    ProbeLog log;
    Player::ResourceSet resources;
    Player::Scene2D* scene = nullptr;
    Player::Timeline timeline;
};

}  // namespace Quillane::Testing
