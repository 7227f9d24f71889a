/*
 * Reads a Spine skeleton from JSON into the shared skeleton data. The order is fixed by
 * references: bones, then slots, which name bones, then skins and animations, which name both;
 * names become indexes on the way. A reference to something missing refuses the document by
 * exception, while known features without support are collected in one set, read past and logged
 * at the end. The finished data must pass a check of the whole before it is returned.
 */
#include "scene/spine/SpineSkeletonReader.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/AsciiText.h"
#include "host/Log.h"
#include "scene/skeleton/JsonFields.h"
#include "scene/skeleton/SkeletonCheck.h"

namespace Quillane::Player::Spine {
namespace {

using Json = nlohmann::json;
using F = Skeletal::JsonFields;
using namespace Skeletal;

// Upper limit for bones and slots and the base for the mesh limits, so that a damaged or huge
// document is refused before its lists are built.
constexpr std::size_t kMaxItems = 100000;

[[noreturn]] void Refuse(const std::string& why) {
    throw std::runtime_error(why);
}

// "rrggbbaa" (or "rrggbb"); white for anything else.
Host::Color HexColour(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8) return Host::Color::White();
    // Alpha stays 1 when only six digits are given. For example, "ff800080" gives 1, 0.502, 0 and
    // 0.502, since 80 is 128 of 255. One bad digit makes the whole colour white.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char ch = hex[2 * i + k];
            const int digit = Host::HexDigitValue(ch);
            if (digit < 0) return Host::Color::White();
            value = value * 16 + static_cast<unsigned>(digit);
        }
        c[i] = static_cast<float>(value) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// A curve comes in three forms: the word "stepped", an array of four control numbers, or a number
// in "curve" with the other three in "c2", "c3" and "c4", which default to 0, 1 and 1. Anything
// else, such as a shorter array, gives the default curve.
Curve ReadCurve(const Json& key) {
    const Json* curve = F::Find(key, "curve");
    if (!curve) return {};
    if (curve->is_string()) return curve->get<std::string>() == "stepped" ? Curve::Stepped() : Curve{};
    if (curve->is_array() && curve->size() >= 4)
        return Curve::Bezier(F::At(*curve, 0), F::At(*curve, 1), F::At(*curve, 2), F::At(*curve, 3));
    if (curve->is_number())
        return Curve::Bezier(F::Number(key, "curve", 0), F::Number(key, "c2", 0), F::Number(key, "c3", 1),
                             F::Number(key, "c4", 1));
    return {};
}

// Reads the time and curve that all timelines share and leaves the values to the given function.
// The duration only grows: with 1.0 from earlier timelines and keys at 0, 0.5 and 1.2 it becomes
// 1.2. So after the last call it is the time of the animation's latest key.
template <class Values>
std::vector<Key> ReadKeys(const Json& keys, float& duration, Values values) {
    std::vector<Key> out;
    for (const Json& k : keys) {
        Key key;
        key.time = F::Number(k, "time", 0);
        key.curve = ReadCurve(k);
        values(k, key.values);
        duration = std::max(duration, key.time);
        out.push_back(key);
    }
    return out;
}

// The name is the key in the skin, by which slots and timelines find the attachment; the region is
// the picture in the atlas. They differ when the entry has a "path" or, failing that, a "name" of
// its own.
DisplayData ReadAttachment(const std::string& name, const Json& a, std::size_t boneCount,
                           std::set<std::string>& skipped) {
    DisplayData d;
    d.name = name;
    d.region = F::Text(a, "path", F::Text(a, "name", name));
    const std::string type = F::Text(a, "type", "region");
    if (type == "region") {
        d.x = F::Number(a, "x", 0);
        d.y = F::Number(a, "y", 0);
        d.rotation = F::Number(a, "rotation", 0);
        d.scaleX = F::Number(a, "scaleX", 1);
        d.scaleY = F::Number(a, "scaleY", 1);
        d.width = F::Number(a, "width", 0);
        d.height = F::Number(a, "height", 0);
        return d;
    }
    if (type != "mesh") {
        // An unsupported type still yields an entry under its name, but with no region and no
        // geometry. The set holds each type once, however many attachments use it.
        skipped.insert(type + " attachments");
        d.region.clear();
        return d;
    }
    d.kind = DisplayData::Kind::Mesh;
    const Json& uvs = F::Array(a, "uvs");
    const Json& vertices = F::Array(a, "vertices");
    const Json& triangles = F::Array(a, "triangles");
    // Allows 100000 vertices and as many triangles: 200000 texture numbers, 300000 indexes and
    // 800000 vertex numbers, as weighted vertices take more room.
    if (uvs.size() > 2 * kMaxItems || vertices.size() > 8 * kMaxItems || triangles.size() > 3 * kMaxItems)
        Refuse("mesh " + name + " is too large");
    const std::size_t count = uvs.size() / 2;
    // Spine's v runs down the picture like ours.
    for (std::size_t i = 0; i < count; ++i) d.uvs.push_back({F::At(uvs, 2 * i), F::At(uvs, 2 * i + 1)});
    for (const Json& index : triangles) {
        // An index that is negative or not an integer becomes count, one past the last vertex, so
        // it is out of range and cannot pass for a real vertex.
        const int i = index.is_number_integer() ? index.get<int>() : -1;
        d.triangles.push_back(i < 0 ? static_cast<std::uint32_t>(count) : static_cast<std::uint32_t>(i));
    }
    // Exactly two numbers per vertex means plain positions. A weighted vertex takes at least five
    // with one bone, so the total tells the two layouts apart.
    if (vertices.size() == 2 * count) {
        for (std::size_t i = 0; i < count; ++i)
            d.vertices.push_back({F::At(vertices, 2 * i), F::At(vertices, 2 * i + 1)});
        return d;
    }
    // Weighted: per vertex a bone count, then (bone, x, y, weight) per bone.
    std::size_t at = 0;
    // A vertex on two bones reads 2, then bone, x, y, weight twice: nine numbers in all. at walks
    // through the list and stands at the next vertex's bone count after each round.
    for (std::size_t v = 0; v < count; ++v) {
        const int bones = F::IndexAt(vertices, at++, 64);
        // Checked before the bones are read, so the loop below stays inside the list.
        if (bones < 0 || at + 4 * static_cast<std::size_t>(bones) > vertices.size())
            Refuse("mesh " + name + " has broken weights");
        d.weightCounts.push_back(bones);
        for (int k = 0; k < bones; ++k, at += 4) {
            const int bone = F::IndexAt(vertices, at, static_cast<int>(kMaxItems));
            // The bone number is a position in the skeleton's bone list, which is why that list
            // must be complete before skins are read.
            if (bone < 0 || static_cast<std::size_t>(bone) >= boneCount)
                Refuse("mesh " + name + " names a missing bone");
            d.weights.push_back(
                {bone, F::At(vertices, at + 1), F::At(vertices, at + 2), F::At(vertices, at + 3)});
        }
    }
    return d;
}

// Needs the slots and bones already in data. Attachments that are not an object give a skin with a
// name and no slots.
SkinData ReadSkin(const std::string& name, const Json& attachments, const SkeletonData& data,
                  std::set<std::string>& skipped) {
    SkinData skin;
    skin.name = name;
    if (!attachments.is_object()) return skin;
    for (const auto& [slotName, entries] : attachments.items()) {
        SkinData::SlotDisplays slot;
        slot.slot = data.FindSlot(slotName);
        // An unknown slot refuses the skeleton, whereas a known slot whose entries are not an
        // object is left out.
        if (slot.slot < 0) Refuse("skin " + name + " names a missing slot " + slotName);
        if (!entries.is_object()) continue;
        for (const auto& [attachment, value] : entries.items())
            slot.displays.push_back(ReadAttachment(attachment, value, data.bones.size(), skipped));
        skin.slots.push_back(std::move(slot));
    }
    return skin;
}

// Bones and slots must be in data already, as timelines are stored by index. Unsupported timelines
// are noted and the rest of the animation is kept.
void ReadAnimation(const std::string& name, const Json& a, SkeletonData& data,
                   std::set<std::string>& skipped) {
    AnimationData out;
    out.name = name;
    out.playTimes = 0;
    for (const char* unsupported :
         {"events", "drawOrder", "draworder", "deform", "ffd", "ik", "transform", "paths"})
        if (F::Find(a, unsupported)) skipped.insert(std::string(unsupported) + " timelines");
    if (const Json* bones = F::Find(a, "bones"); bones && bones->is_object()) {
        for (const auto& [boneName, timelines] : bones->items()) {
            const int bone = data.FindBone(boneName);
            if (bone < 0) Refuse("animation " + name + " names a missing bone " + boneName);
            // F::Array is asked for each property in turn; one that yields no keys adds no
            // timeline, so the property is left alone by this animation.
            auto add = [&](BoneTimeline::Property property, std::vector<Key> keys) {
                if (!keys.empty()) out.bones.push_back({bone, property, std::move(keys)});
            };
            add(BoneTimeline::Property::Rotate,
                ReadKeys(F::Array(timelines, "rotate"), out.duration, [](const Json& k, float* v) {
                    // The rotation may stand under "angle" or "value"; the first is preferred and
                    // 0 is used when neither is there.
                    v[0] = F::Number(k, "angle", F::Number(k, "value", 0));
                }));
            add(BoneTimeline::Property::Translate,
                ReadKeys(F::Array(timelines, "translate"), out.duration, [](const Json& k, float* v) {
                    v[0] = F::Number(k, "x", 0);
                    v[1] = F::Number(k, "y", 0);
                }));
            add(BoneTimeline::Property::Scale,
                ReadKeys(F::Array(timelines, "scale"), out.duration, [](const Json& k, float* v) {
                    // A missing scale means 1, unchanged size, where a missing offset above means
                    // 0.
                    v[0] = F::Number(k, "x", 1);
                    v[1] = F::Number(k, "y", 1);
                }));
            if (F::Find(timelines, "shear")) skipped.insert("shear timelines");
        }
    }
    if (const Json* slots = F::Find(a, "slots"); slots && slots->is_object()) {
        for (const auto& [slotName, timelines] : slots->items()) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) Refuse("animation " + name + " names a missing slot " + slotName);
            auto names =
                ReadKeys(F::Array(timelines, "attachment"), out.duration, [&](const Json& k, float* v) {
                    const Json* attachment = F::Find(k, "name");
                    if (!attachment || !attachment->is_string()) {
                        // A key without a name stands for no attachment, marked by -1.
                        v[0] = -1;
                        return;
                    }
                    // Keys hold numbers, so the name goes into the animation's list and the key
                    // keeps its position: the third name stored gets 2. A name used twice is
                    // stored twice.
                    out.names.push_back(attachment->get<std::string>());
                    v[0] = static_cast<float>(out.names.size() - 1);
                });
            // The values are positions in a list and must not be blended: halfway between 0 and 2
            // would pick the unrelated name 1.
            for (Key& key : names) key.curve = Curve::Stepped();
            if (!names.empty())
                out.slots.push_back({slot, SlotTimeline::Property::Display, true, std::move(names)});
            auto colours = ReadKeys(F::Array(timelines, "color"), out.duration, [](const Json& k, float* v) {
                // A key without a colour counts as opaque white.
                const Host::Color c = HexColour(F::Text(k, "color", "ffffffff"));
                v[0] = c.r;
                v[1] = c.g;
                v[2] = c.b;
                v[3] = c.a;
            });
            if (!colours.empty())
                out.slots.push_back({slot, SlotTimeline::Property::Colour, false, std::move(colours)});
        }
    }
    data.animations.push_back(std::move(out));
}

}  // namespace

std::shared_ptr<const SkeletonData> SpineSkeletonReader::Read(std::string_view json, std::string_view name) {
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the next line refuses it as well.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object()) Refuse("not a skeleton document");
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    std::set<std::string> skipped;
    const Json& bones = F::Array(document, "bones");
    const Json& slots = F::Array(document, "slots");
    if (bones.size() > kMaxItems || slots.size() > kMaxItems) Refuse("too many bones or slots");
    for (const Json& bone : bones) {
        BoneData b;
        b.name = F::Text(bone, "name");
        const std::string parent = F::Text(bone, "parent");
        // The search sees only the bones read so far, so a parent has to be listed before its
        // children. A bone without a parent gets -1.
        b.parent = parent.empty() ? -1 : data->FindBone(parent);
        if (!parent.empty() && b.parent < 0) Refuse("bone " + b.name + " names a missing parent");
        b.x = F::Number(bone, "x", 0);
        b.y = F::Number(bone, "y", 0);
        b.rotation = F::Number(bone, "rotation", 0);
        b.scaleX = F::Number(bone, "scaleX", 1);
        b.scaleY = F::Number(bone, "scaleY", 1);
        if (F::Number(bone, "shearX", 0) != 0 || F::Number(bone, "shearY", 0) != 0)
            skipped.insert("bone shear");
        data->bones.push_back(std::move(b));
    }
    for (const Json& slot : slots) {
        SlotData s;
        s.name = F::Text(slot, "name");
        // Every slot needs a bone; an absent name is looked up like any other and refused when not
        // found.
        s.bone = data->FindBone(F::Text(slot, "bone"));
        if (s.bone < 0) Refuse("slot " + s.name + " names a missing bone");
        s.colour = HexColour(F::Text(slot, "color", "ffffffff"));
        s.attachment = F::Text(slot, "attachment");
        // The setup attachment is kept by name in the line above, as its index depends on the skin
        // that is bound later.
        s.displayIndex = -1;
        data->slots.push_back(std::move(s));
    }
    if (const Json* skins = F::Find(document, "skins")) {
        // Skins come in two layouts: an array of objects with "name" and "attachments", or an
        // object with the skin names as keys and the attachments as values.
        if (skins->is_array()) {
            for (const Json& skin : *skins)
                data->skins.push_back(ReadSkin(
                    F::Text(skin, "name"),
                    F::Find(skin, "attachments") ? skin["attachments"] : Json::object(), *data, skipped));
        } else if (skins->is_object()) {
            for (const auto& [skinName, attachments] : skins->items())
                data->skins.push_back(ReadSkin(skinName, attachments, *data, skipped));
        }
    }
    // Done after all skins are added, since the index is taken from the skin's place in the
    // finished list. Without a skin called "default" the field is left as it was.
    if (const SkinData* skin = data->FindSkin("default"))
        data->defaultSkin = static_cast<int>(skin - data->skins.data());
    if (const Json* animations = F::Find(document, "animations"); animations && animations->is_object())
        for (const auto& [animationName, animation] : animations->items())
            ReadAnimation(animationName, animation, *data, skipped);
    for (const char* unsupported : {"ik", "transform", "path", "events"})
        if (F::Find(document, unsupported)) skipped.insert(std::string(unsupported) + " (top level)");
    // Covers the finished data as a whole, beyond the single references checked while reading.
    if (auto problem = SkeletonCheck::Problem(*data)) Refuse(*problem);
    if (!skipped.empty()) {
        std::string list;
        // The set is sorted and free of repeats, so the log has one short line per skeleton, such
        // as "bone shear, shear timelines".
        for (const std::string& item : skipped) list += (list.empty() ? "" : ", ") + item;
        Host::Log::Info("Spine skeleton " + std::string(name) + ": not supported, read past: " + list);
    }
    return data;
}

}  // namespace Quillane::Player::Spine
