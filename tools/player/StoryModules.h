#pragma once

namespace Quillane::Host {
class Context;
class Host;
}  // namespace Quillane::Host

namespace Quillane::Player {
class Content;
class QTE;
}  // namespace Quillane::Player

namespace Quillane::Tools {

// The story engine with its modules, as both programs play stories: text and choices,
// tapping games, flow, layout, sound, the 2D scene with every node kind and videos, and
// the scene transitions, each on an object of the host.
struct StoryModules {
    Player::Content* content = nullptr;
    Player::QTE* qte = nullptr;

    static StoryModules Install(Host::Host& host, Host::Context& context);
};

}  // namespace Quillane::Tools
