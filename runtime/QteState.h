#pragma once

namespace Quillane::Player {

// A running tapping game, stepped once a frame by the QTE module until it finishes.
class QteState {
public:
    virtual ~QteState() = default;

    // One frame: dt seconds passed, and whether the reader pressed in it.
    virtual void Step(float dt, bool pressed) = 0;
    virtual bool IsFinished() const = 0;
    // Read once the game finished.
    virtual bool Succeeded() const = 0;

protected:
    QteState() = default;
    QteState(const QteState&) = default;
    QteState& operator=(const QteState&) = default;
};

}  // namespace Quillane::Player
