#pragma once

namespace Quillane::Player {

// The story screen's text box rectangle, as far as the layout commands move it.
class ITextBoxRect {
public:
    virtual ~ITextBoxRect() = default;
    // The local horizontal position; the other coordinates are left as they are.
    virtual float LocalX() const = 0;
    virtual void SetLocalX(float x) = 0;

protected:
    ITextBoxRect() = default;
    ITextBoxRect(const ITextBoxRect&) = default;
    ITextBoxRect& operator=(const ITextBoxRect&) = default;
};

}  // namespace Quillane::Player
