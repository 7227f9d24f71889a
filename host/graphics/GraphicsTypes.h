#pragma once

#include <cstdint>

namespace Quillane::Host {

enum class TextureFormat : std::uint8_t {
    RGBA8,     // 8 bits per channel, clamped to 0..1
    RGBAHalf,  // 16-bit float per channel, keeps values outside 0..1
};

enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class WrapMode : std::uint8_t { Clamp, Repeat };

// Blend factors and operations of our own, mapped to the device's values by the device.
enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

enum class BlendOperation : std::uint8_t { Add, Subtract, ReverseSubtract, Min, Max };

struct BlendState {
    BlendFactor srcColor = BlendFactor::SrcAlpha;
    BlendFactor dstColor = BlendFactor::OneMinusSrcAlpha;
    BlendOperation colorOperation = BlendOperation::Add;
    BlendFactor srcAlpha = BlendFactor::One;
    BlendFactor dstAlpha = BlendFactor::OneMinusSrcAlpha;
    BlendOperation alphaOperation = BlendOperation::Add;

    friend bool operator==(const BlendState&, const BlendState&) = default;
};

// One vertex of every mesh: position, texture coordinate, colour.
struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

// Device objects are small integers; 0 is none (and, for targets, the window).
using DeviceTexture = std::uint32_t;
using DeviceTarget = std::uint32_t;
using DeviceProgram = std::uint32_t;
using DeviceBuffer = std::uint32_t;

}  // namespace Quillane::Host
