#include "host/graphics/NullDevice.h"

#include <algorithm>

namespace Quillane::Host {

void NullDevice::ReadPixels(DeviceTarget, int, int, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
}

}  // namespace Quillane::Host
