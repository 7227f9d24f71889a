#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"
#include "host/GameObject.h"
#include "host/Handle.h"
#include "scene/ISpineAnimationTarget.h"
#include "scene/Node.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Testing {

// What the probe nodes of a test saw, by node id.
struct ProbeLog {
    std::map<std::string, int> creates;
    std::map<std::string, int> updates;
    std::map<std::string, int> destroys;
    std::map<std::string, Host::Color> colours;
    std::map<std::string, float> saturations;
    // "<probe id> <animation> <t>", in the order asked.
    std::vector<std::string> animations;
    // "<skeleton id> <animation> <track> <weight> <speed> <mix> <loop>"
    std::vector<std::string> plays;
};

// A leaf kind for tests: an engine object (a flat sprite when there is graphics) of
// w × h canvas units at (x, y) on one layer, hit inside that rectangle. It can fail to
// update, and registers a fake file when it names one.
class ProbeNode final : public Player::Scene2DNodes::NodeFactoryComponent<ProbeNode> {
public:
    class Description : public Player::Scene2DNodes::NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string layer;
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
        Host::Color colour = Host::Color::White();
        bool throwsOnUpdate = false;
        std::string file;
    };

    explicit ProbeNode(ProbeLog& log) : log_(log) {}

    Player::Scene2DNodes::DescriptionSpan GetChildren(
        const Player::Scene2DNodes::NodeDescription& description,
        const Player::VariableTable& variables) override;
    void Preload(Player::IResourceRegistry& registry,
                 const Player::Scene2DNodes::NodeDescription& description) override;
    Player::Scene2DNodes::Node* Create(
        Player::IResourceGetter& resources,
        const std::shared_ptr<Player::Scene2DNodes::NodeDescription>& description,
        Player::Scene2DNodes::TransformNodeInstance& parent) override;

private:
    ProbeLog& log_;
};

// A skeleton stand-in that records the animations it is asked to play.
class FakeSkeletonNode final : public Player::Scene2DNodes::NodeFactoryComponent<FakeSkeletonNode> {
public:
    class Description : public Player::Scene2DNodes::NodeDescription {
        QUILLANE_RECORD()
    };

    explicit FakeSkeletonNode(ProbeLog& log) : log_(log) {}

    Player::Scene2DNodes::DescriptionSpan GetChildren(const Player::Scene2DNodes::NodeDescription&,
                                                      const Player::VariableTable&) override {
        return {};
    }
    void Preload(Player::IResourceRegistry&, const Player::Scene2DNodes::NodeDescription&) override {}
    Player::Scene2DNodes::Node* Create(
        Player::IResourceGetter& resources,
        const std::shared_ptr<Player::Scene2DNodes::NodeDescription>& description,
        Player::Scene2DNodes::TransformNodeInstance& parent) override;

private:
    ProbeLog& log_;
};

}  // namespace Quillane::Testing
