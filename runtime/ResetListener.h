#pragma once

namespace Quillane::Player {

// A module that drops what it plays when the story is reset or a saved position is loaded.
class ResetListener {
public:
    virtual ~ResetListener() = default;
    virtual void ResetModule() = 0;

protected:
    ResetListener() = default;
    ResetListener(const ResetListener&) = default;
    ResetListener& operator=(const ResetListener&) = default;
};

}  // namespace Quillane::Player
