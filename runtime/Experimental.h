#pragma once

#include <memory>

#include "runtime/ITextBoxRect.h"
#include "runtime/ModuleComponent.h"

namespace Quillane::Player {

// Layout commands still being tried out: the text box's left margin. Its events act
// whether or not the engine is playing.
class Experimental final : public ModuleComponent {
public:
    Experimental() : ModuleComponent(0) {}

    // The story screen's text box; held weakly, so a screen that goes is simply not moved.
    void SetTextBoxRect(std::weak_ptr<ITextBoxRect> rect) { textBoxRect_ = std::move(rect); }

    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;

private:
    std::weak_ptr<ITextBoxRect> textBoxRect_;
};

}  // namespace Quillane::Player
