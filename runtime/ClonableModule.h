#pragma once

namespace Quillane::Host {
class GameObject;
}

namespace Quillane::Player {

class Module;

// A module that can make a copy of itself below another object of the engine.
class ClonableModule {
public:
    virtual ~ClonableModule() = default;
    // The copy, owned by its new object below parent.
    virtual Module& CloneInto(Host::GameObject& parent) = 0;

protected:
    ClonableModule() = default;
    ClonableModule(const ClonableModule&) = default;
    ClonableModule& operator=(const ClonableModule&) = default;
};

}  // namespace Quillane::Player
