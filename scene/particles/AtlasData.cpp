/*
 * Binds the members of the atlas structs to the JSON keys they go by. Each struct has its own
 * table, a function-local static built on the first call and shared by later ones, so the returned
 * references outlast the call.
 */
#include "scene/particles/AtlasData.h"

namespace Quillane::Player::Particles {

const JsonFields<AtlasData::Pos>& AtlasData::Pos::Fields() {
    static const auto fields = JsonFields<Pos>().Key<&Pos::x>("x").Key<&Pos::y>("y");
    return fields;
}

const JsonFields<AtlasData::Size>& AtlasData::Size::Fields() {
    static const auto fields = JsonFields<Size>().Key<&Size::w>("w").Key<&Size::h>("h");
    return fields;
}

const JsonFields<AtlasData::PosSize>& AtlasData::PosSize::Fields() {
    static const auto fields = JsonFields<PosSize>()
                                   .Key<&PosSize::x>("x")
                                   .Key<&PosSize::y>("y")
                                   .Key<&PosSize::w>("w")
                                   .Key<&PosSize::h>("h");
    return fields;
}

const JsonFields<AtlasData::Frame>& AtlasData::Frame::Fields() {
    // frame and spriteSourceSize are both full rectangles, while sourceSize has only w and h;
    // swapping the first two keys would still compile.
    static const auto fields = JsonFields<Frame>()
                                   .Key<&Frame::frame>("frame")
                                   .Key<&Frame::rotated>("rotated")
                                   .Key<&Frame::trimmed>("trimmed")
                                   .Key<&Frame::spriteSourceSize>("spriteSourceSize")
                                   .Key<&Frame::sourceSize>("sourceSize")
                                   .Key<&Frame::pivot>("pivot");
    return fields;
}

const JsonFields<AtlasData::Meta>& AtlasData::Meta::Fields() {
    // scale is bound to text, like version, so code that needs a number must convert it.
    static const auto fields = JsonFields<Meta>()
                                   .Key<&Meta::image>("image")
                                   .Key<&Meta::size>("size")
                                   .Key<&Meta::format>("format")
                                   .Key<&Meta::version>("version")
                                   .Key<&Meta::scale>("scale");
    return fields;
}

const JsonFields<AtlasData>& AtlasData::Fields() {
    // frames is a sorted map, so walking it gives name order, not file order. meta is optional, so
    // a missing block can be told from one with default values.
    static const auto fields =
        JsonFields<AtlasData>().Key<&AtlasData::frames>("frames").Key<&AtlasData::meta>("meta");
    return fields;
}

}  // namespace Quillane::Player::Particles
