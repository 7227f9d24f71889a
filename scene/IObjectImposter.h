#pragma once

namespace Quillane::Player {

// What stands in for an object while an object transition draws it: the object keeps
// it in depth with itself and destroys it with itself.
class IObjectImposter {
public:
    virtual ~IObjectImposter() = default;
    virtual void SetZ(float z) = 0;
    virtual void Destroy() = 0;

protected:
    IObjectImposter() = default;
    IObjectImposter(const IObjectImposter&) = default;
    IObjectImposter& operator=(const IObjectImposter&) = default;
};

}  // namespace Quillane::Player
