/*
 * Read-backs fill the whole span they are given with zeros, whatever the target or size asked for.
 */
#include "host/graphics/NullDevice.h"

#include <algorithm>

namespace Quillane::Host {

void NullDevice::ReadPixels(DeviceTarget, int, int, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
}

void NullDevice::ReadPixels8(DeviceTarget, int, int, std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
}

}  // namespace Quillane::Host
