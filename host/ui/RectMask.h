#pragma once

#include "host/Component.h"

namespace Quillane::Host {

// Cuts what is drawn below its object (and what takes the pointer) to its rectangle: a
// scroll view's viewport.
class RectMask : public Component {};

}  // namespace Quillane::Host
