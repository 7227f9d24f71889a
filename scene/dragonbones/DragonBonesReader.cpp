/*
 * Turns parsed DragonBones JSON into the skeleton core's data. ReadSkeleton hands each armature to
 * ReadArmature, which fills bones, slots, skins and animations in that order, because the later
 * parts look up the earlier ones by name or index. One Reading travels by reference through the
 * whole walk: a problem text ends the read and refuses the whole file, while skipped features only
 * end up in a log line. Signs are flipped where each value is read, so what is stored in the
 * skeleton data is y-up. ReadAtlas stands apart and needs no skeleton.
 */
#include "scene/dragonbones/DragonBonesReader.h"

#include <set>
#include <string>

#include "host/Log.h"
#include "scene/skeleton/Affine.h"
#include "scene/skeleton/JsonFields.h"
#include "scene/skeleton/SkeletonCheck.h"

namespace Quillane::Player::DragonBones {
namespace {

using Json = nlohmann::json;
using F = Skeletal::JsonFields;
using namespace Skeletal;

// Limits far above any character, so a hostile file cannot make us allocate without end.
constexpr std::size_t kMaxItems = 100000;

// Shared by all armatures of one file. The set keeps each skipped feature once, however many
// armatures or animations use it.
struct Reading {
    std::set<std::string> skipped;
    // Empty as long as the read is good. Whoever reports failure must fill this first, since it
    // becomes the log text and is the only failure sign of ReadAnimation.
    std::string problem;
};

// A Flash-style matrix (x' = a·x + c·y + tx, y' = b·x + d·y + ty) of the y-down file,
// seen in y-up space.
Affine FlashMatrix(const Json& values, std::size_t at) {
    const float a = F::At(values, at), b = F::At(values, at + 1), c = F::At(values, at + 2),
                d = F::At(values, at + 3), tx = F::At(values, at + 4), ty = F::At(values, at + 5);
    // With Y = -y the equations become x' = a·x - c·Y + tx and Y' = -b·x + d·Y - ty, hence the
    // three changed signs. A quarter turn a=0, b=1, c=-1, d=0 takes (1, 0) to (0, 1) in the file
    // and to (0, -1) here.
    return {a, -c, -b, d, tx, -ty};
}

// Already in y-up space; the defaults are the identity, which an owner without a transform gets.
struct Transform {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

Transform ReadTransform(const Json& owner) {
    const Json* t = F::Find(owner, "transform");
    if (!t) return {};
    // Mirroring the y axis negates y and turns every angle the other way, but leaves the scales
    // alone. The rotation comes from skY.
    return {F::Number(*t, "x", 0), -F::Number(*t, "y", 0), -F::Number(*t, "skY", 0), F::Number(*t, "scX", 1),
            F::Number(*t, "scY", 1)};
}

// Searches the JSON list itself, so it also finds entries that have not been read into the
// skeleton yet. The first of several equal names wins.
int IndexByName(const Json& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (F::Text(names[i], "name") == name) return static_cast<int>(i);
    return -1;
}

// An explicit curve of at least four numbers wins over tweenEasing. Any numeric tweenEasing gives
// the default Curve, so 0 and 1 read the same.
Curve ReadCurve(const Json& frame) {
    const Json& curve = F::Array(frame, "curve");
    if (curve.size() >= 4)
        return Curve::Bezier(F::At(curve, 0), F::At(curve, 1), F::At(curve, 2), F::At(curve, 3));
    const Json* easing = F::Find(frame, "tweenEasing");
    // Without a tween the value holds until the next frame.
    if (!easing || !easing->is_number()) return Curve::Stepped();
    return {};
}

// Keys from frames whose "duration" counts frames at rate fps.
template <class Values>
std::vector<Key> ReadFrames(const Json& frames, float fps, Values values) {
    // Keys come out in file order with times that never go back. Durations 6, 0, 12 at 24 fps put
    // the keys at 0, 0.25 and 0.25 seconds; the last duration moves no key.
    std::vector<Key> keys;
    float frame = 0;
    for (const Json& f : frames) {
        Key key;
        // Dividing the running frame count, instead of adding up quotients, keeps rounding errors
        // from piling up over a long timeline. The fps must be above zero, which ReadArmature sees
        // to.
        key.time = frame / fps;
        key.curve = ReadCurve(f);
        values(f, key.values);
        keys.push_back(key);
        // A frame without a duration lasts one frame, and a negative one counts as zero so that
        // time cannot run backwards.
        frame += static_cast<float>(std::max(0, F::Integer(f, "duration", 1)));
    }
    return keys;
}

// Returns false only after setting reading.problem. An image keeps its transform as fields, an
// unweighted mesh has it worked into its vertices, and a weighted mesh is placed by slotPose
// instead.
bool ReadDisplay(const Json& display, const SkeletonData& data, DisplayData& out, Reading& reading) {
    const std::string type = F::Text(display, "type", "image");
    out.name = F::Text(display, "name");
    // The path names the picture region; without one the display's own name serves.
    out.region = F::Text(display, "path", out.name);
    const Transform t = ReadTransform(display);
    if (type == "image") {
        out.kind = DisplayData::Kind::Region;
        out.x = t.x;
        out.y = t.y;
        out.rotation = t.rotation;
        out.scaleX = t.scaleX;
        out.scaleY = t.scaleY;
        return true;
    }
    if (type != "mesh") {
        // The display still takes its place in the list, without a region. Display indices count
        // positions, so dropping it would shift the ones behind it.
        reading.skipped.insert(type + " displays");
        out.region.clear();
        return true;
    }
    out.kind = DisplayData::Kind::Mesh;
    const Json& vertices = F::Array(display, "vertices");
    const Json& uvs = F::Array(display, "uvs");
    const Json& triangles = F::Array(display, "triangles");
    // Vertices are pairs of numbers and triangles are triples, so both limits come to kMaxItems
    // whole items. The test precedes every loop over these arrays.
    if (vertices.size() > 2 * kMaxItems || triangles.size() > 3 * kMaxItems) {
        reading.problem = "mesh " + out.name + " is too large";
        return false;
    }
    // An odd number left at the end is dropped by the division.
    const std::size_t count = vertices.size() / 2;
    for (std::size_t i = 0; i + 1 < uvs.size(); i += 2) out.uvs.push_back({F::At(uvs, i), F::At(uvs, i + 1)});
    for (const Json& index : triangles) {
        const int i = index.is_number_integer() ? index.get<int>() : -1;
        // A negative or non-integer index becomes the vertex count, one past the last vertex. With
        // 4 vertices, -1 turns into 4, which stays recognisably out of range instead of wrongly
        // naming vertex 0.
        out.triangles.push_back(i < 0 ? static_cast<std::uint32_t>(count) : static_cast<std::uint32_t>(i));
    }
    const Json& weights = F::Array(display, "weights");
    if (weights.empty()) {
        // The transform is y-up already, so each vertex has its y negated before the transform is
        // applied, not after.
        const Affine place = Affine::Local(t.x, t.y, t.rotation, t.scaleX, t.scaleY);
        for (std::size_t i = 0; i < count; ++i)
            out.vertices.push_back(place.Apply({F::At(vertices, 2 * i), -F::At(vertices, 2 * i + 1)}));
        return true;
    }
    // Weighted: vertices are in the mesh's own space; slotPose takes them to the armature,
    // each bone's bind pose (bonePose) back into that bone's space.
    const Json& slotPose = F::Array(display, "slotPose");
    // Fewer than six numbers make no matrix, and the mesh then counts as lying in armature space.
    const Affine toArmature = slotPose.size() >= 6 ? FlashMatrix(slotPose, 0) : Affine{};
    const Json& bonePose = F::Array(display, "bonePose");
    std::vector<std::pair<int, Affine>> binds;
    // Each entry is seven numbers, a bone index and six matrix values; an incomplete entry at the
    // end is ignored. The inverse is taken once here instead of once per vertex.
    for (std::size_t i = 0; i + 7 <= bonePose.size(); i += 7)
        binds.emplace_back(F::IndexAt(bonePose, i, static_cast<int>(kMaxItems)),
                           FlashMatrix(bonePose, i + 1).Inverse());
    // Cursor into one flat list that holds, for each vertex, a bone count and then that many pairs
    // of bone and weight. In [2, 0, 0.75, 3, 0.25, 1, 0, 1] the first vertex uses bones 0 and 3
    // and leaves w at 5; the second uses bone 0 and leaves it at 8.
    std::size_t w = 0;
    for (std::size_t v = 0; v < count; ++v) {
        if (w >= weights.size()) {
            reading.problem = "mesh " + out.name + " has fewer weights than vertices";
            return false;
        }
        const int bones = F::IndexAt(weights, w++, 64);
        // Here w is already past the count, so this proves that all pairs of the vertex lie inside
        // the list. The inner loop relies on that and reads without further tests.
        if (bones < 0 || w + 2 * static_cast<std::size_t>(bones) > weights.size()) {
            reading.problem = "mesh " + out.name + " has broken weights";
            return false;
        }
        const Host::Vector2 armature =
            toArmature.Apply({F::At(vertices, 2 * v), -F::At(vertices, 2 * v + 1)});
        // One count per vertex, while out.weights runs on without gaps. The two only make sense
        // when walked together from the start.
        out.weightCounts.push_back(bones);
        for (int k = 0; k < bones; ++k) {
            const int bone = F::IndexAt(weights, w++, static_cast<int>(kMaxItems));
            const float weight = F::At(weights, w++);
            const Affine* bind = nullptr;
            // The search does not stop at a match, so the last of several bind poses for one bone
            // counts.
            for (const auto& [index, inverse] : binds)
                if (index == bone) bind = &inverse;
            // The mesh names bones by position in the file's bone list. That works as an index
            // into data.bones because ReadArmature adds bones in file order and skips none.
            if (!bind || bone < 0 || static_cast<std::size_t>(bone) >= data.bones.size()) {
                reading.problem = "mesh " + out.name + " names a bone without a bind pose";
                return false;
            }
            // The vertex is stored as seen from the bone at rest, once for each bone that pulls on
            // it.
            const Host::Vector2 local = bind->Apply(armature);
            out.weights.push_back({bone, local.x, local.y, weight});
        }
    }
    return true;
}

// Stops at the first unknown bone or slot without adding the animation, so the caller must look at
// reading.problem afterwards.
void ReadAnimation(const Json& animation, float fps, SkeletonData& data, Reading& reading) {
    AnimationData out;
    out.name = F::Text(animation, "name");
    // The file counts frames: 48 at 24 fps is 2 seconds.
    out.duration = static_cast<float>(std::max(0, F::Integer(animation, "duration", 0))) / fps;
    out.playTimes = std::max(0, F::Integer(animation, "playTimes", 1));
    for (const char* unsupported : {"ffd", "zOrder", "frame", "ik", "ikFrame"})
        if (F::Find(animation, unsupported)) reading.skipped.insert(std::string(unsupported) + " timelines");
    for (const Json& bone : F::Array(animation, "bone")) {
        const int index = data.FindBone(F::Text(bone, "name"));
        if (index < 0) {
            reading.problem = "animation " + out.name + " names a missing bone";
            return;
        }
        // A property without frames gets no timeline at all, instead of one with no keys.
        auto add = [&](BoneTimeline::Property property, std::vector<Key> keys) {
            if (!keys.empty()) out.bones.push_back({index, property, std::move(keys)});
        };
        add(BoneTimeline::Property::Translate,
            ReadFrames(F::Array(bone, "translateFrame"), fps, [](const Json& f, float* v) {
                v[0] = F::Number(f, "x", 0);
                v[1] = -F::Number(f, "y", 0);
            }));
        add(BoneTimeline::Property::Rotate,
            ReadFrames(F::Array(bone, "rotateFrame"), fps,
                       [](const Json& f, float* v) { v[0] = -F::Number(f, "rotate", 0); }));
        add(BoneTimeline::Property::Scale,
            ReadFrames(F::Array(bone, "scaleFrame"), fps, [](const Json& f, float* v) {
                // A missing scale axis reads as 1, where a missing offset or angle reads as 0.
                v[0] = F::Number(f, "x", 1);
                v[1] = F::Number(f, "y", 1);
            }));
    }
    for (const Json& slot : F::Array(animation, "slot")) {
        const int index = data.FindSlot(F::Text(slot, "name"));
        if (index < 0) {
            reading.problem = "animation " + out.name + " names a missing slot";
            return;
        }
        auto displays = ReadFrames(F::Array(slot, "displayFrame"), fps, [](const Json& f, float* v) {
            v[0] = static_cast<float>(F::Integer(f, "value", 0));
        });
        // A display index cannot be blended: halfway from 0 to 2 would show display 1. Frames that
        // carry a tween are therefore made to hold as well.
        for (Key& key : displays) key.curve = Curve::Stepped();
        if (!displays.empty())
            out.slots.push_back({index, SlotTimeline::Property::Display, false, std::move(displays)});
        auto colours = ReadFrames(F::Array(slot, "colorFrame"), fps, [](const Json& f, float* v) {
            const Json* value = F::Find(f, "value");
            // The conditional yields a temporary Json, and binding it to the reference keeps it
            // alive to the end of the lambda.
            const Json& c = value ? *value : Json::object();
            // Multipliers are percentages: 50 becomes 0.5, and a missing one becomes 1.
            v[0] = F::Number(c, "rM", 100) / 100;
            v[1] = F::Number(c, "gM", 100) / 100;
            v[2] = F::Number(c, "bM", 100) / 100;
            v[3] = F::Number(c, "aM", 100) / 100;
        });
        if (!colours.empty())
            out.slots.push_back({index, SlotTimeline::Property::Colour, false, std::move(colours)});
    }
    data.animations.push_back(std::move(out));
}

std::shared_ptr<SkeletonData> ReadArmature(const Json& armature, float fileFps, Reading& reading) {
    auto data = std::make_shared<SkeletonData>();
    data->name = F::Text(armature, "name");
    float fps = F::Number(armature, "frameRate", fileFps);
    // Written as a negated test so that NaN is caught along with zero and negative rates. Every
    // key time and duration is divided by this value.
    if (!(fps > 0)) fps = 24;
    const Json& bones = F::Array(armature, "bone");
    const Json& slots = F::Array(armature, "slot");
    if (bones.size() > kMaxItems || slots.size() > kMaxItems) {
        reading.problem = "armature " + data->name + " is too large";
        return nullptr;
    }
    for (const Json& bone : bones) {
        const std::string parent = F::Text(bone, "parent");
        const int parentIndex = parent.empty() ? -1 : IndexByName(bones, parent);
        // IndexByName sees the whole list, but data->bones holds only the bones read so far, so a
        // parent must come before its child. If "arm" at 0 names "body" at 1 as parent, 1 >= 0
        // refuses the file. This also rules out cycles and bones that are their own parent.
        if (!parent.empty() && (parentIndex < 0 || parentIndex >= static_cast<int>(data->bones.size()))) {
            reading.problem = "bone " + F::Text(bone, "name") + " has a missing parent";
            return nullptr;
        }
        const Transform t = ReadTransform(bone);
        data->bones.push_back({F::Text(bone, "name"), parentIndex, t.x, t.y, t.rotation, t.scaleX, t.scaleY});
    }
    for (const Json& slot : slots) {
        SlotData s;
        s.name = F::Text(slot, "name");
        // A slot's "parent" is the name of a bone, never of another slot.
        s.bone = data->FindBone(F::Text(slot, "parent"));
        if (s.bone < 0) {
            reading.problem = "slot " + s.name + " names a missing bone";
            return nullptr;
        }
        s.displayIndex = F::Integer(slot, "displayIndex", 0);
        if (const Json* c = F::Find(slot, "color"))
            s.colour = {F::Number(*c, "rM", 100) / 100, F::Number(*c, "gM", 100) / 100,
                        F::Number(*c, "bM", 100) / 100, F::Number(*c, "aM", 100) / 100};
        data->slots.push_back(std::move(s));
    }
    for (const Json& skin : F::Array(armature, "skin")) {
        SkinData out;
        out.name = F::Text(skin, "name");
        for (const Json& slot : F::Array(skin, "slot")) {
            SkinData::SlotDisplays entry;
            entry.slot = data->FindSlot(F::Text(slot, "name"));
            if (entry.slot < 0) {
                reading.problem = "skin " + out.name + " names a missing slot";
                return nullptr;
            }
            for (const Json& display : F::Array(slot, "display")) {
                DisplayData d;
                if (!ReadDisplay(display, *data, d, reading)) return nullptr;
                entry.displays.push_back(std::move(d));
            }
            out.slots.push_back(std::move(entry));
        }
        data->skins.push_back(std::move(out));
    }
    // The skin called "default" (an unnamed one in older files), else the first.
    for (std::size_t i = 0; i < data->skins.size() && data->defaultSkin < 0; ++i)
        if (data->skins[i].name == "default" || data->skins[i].name.empty())
            data->defaultSkin = static_cast<int>(i);
    if (data->defaultSkin < 0 && !data->skins.empty()) data->defaultSkin = 0;
    for (const Json& animation : F::Array(armature, "animation")) {
        ReadAnimation(animation, fps, *data, reading);
        if (!reading.problem.empty()) return nullptr;
    }
    for (const char* unsupported : {"ik", "constraint", "path"})
        if (F::Find(armature, unsupported)) reading.skipped.insert(std::string(unsupported) + " constraints");
    // Runs last because it judges the finished skeleton with all its parts in place.
    if (auto problem = SkeletonCheck::Problem(*data)) {
        reading.problem = *problem;
        return nullptr;
    }
    return data;
}

}  // namespace

// Gives null for a document that is not an object, without logging, and for any armature that
// fails. The name is used in the log and as a fallback for the file's own name.
std::shared_ptr<const SkeletonFile> DragonBonesReader::ReadSkeleton(const Json& document,
                                                                    std::string_view name) {
    if (!document.is_object()) return nullptr;
    auto file = std::make_shared<SkeletonFile>();
    file->name = F::Text(document, "name", std::string(name));
    Reading reading;
    // Only a default: an armature with its own frameRate overrides it.
    const float fps = F::Number(document, "frameRate", 24);
    for (const Json& armature : F::Array(document, "armature")) {
        auto data = ReadArmature(armature, fps, reading);
        if (!data) {
            Host::Log::Warning("DragonBones skeleton " + std::string(name) + " refused: " + reading.problem);
            return nullptr;
        }
        file->armatures.push_back(std::move(data));
    }
    if (!reading.skipped.empty()) {
        std::string list;
        // The set is sorted, so the list reads the same on every load, for example "armature
        // displays, ffd timelines".
        for (const std::string& item : reading.skipped) list += (list.empty() ? "" : ", ") + item;
        Host::Log::Info("DragonBones skeleton " + std::string(name) + ": not supported, read past: " + list);
    }
    return file;
}

std::optional<TextureAtlas> DragonBonesReader::ReadAtlas(const Json& document) {
    if (!document.is_object()) return std::nullopt;
    TextureAtlas atlas;
    atlas.pages.push_back({F::Text(document, "imagePath"), std::max(0, F::Integer(document, "width", 0)),
                           std::max(0, F::Integer(document, "height", 0))});
    const Json& textures = F::Array(document, "SubTexture");
    if (textures.size() > kMaxItems) return std::nullopt;
    for (const Json& t : textures) {
        AtlasRegion r;
        r.name = F::Text(t, "name");
        r.x = F::Number(t, "x", 0);
        r.y = F::Number(t, "y", 0);
        r.width = std::max(0.0f, F::Number(t, "width", 0));
        r.height = std::max(0.0f, F::Number(t, "height", 0));
        r.rotated = F::Boolean(t, "rotated", false);
        // A rotated region lies on its side in the picture, so its upright size swaps the stored
        // sides: 30 by 80 stored is 80 by 30 upright. The frame size falls back to this when
        // nothing was trimmed.
        const float keptW = r.rotated ? r.height : r.width, keptH = r.rotated ? r.width : r.height;
        // frameX, frameY: where the original frame starts, relative to the kept part (≤ 0).
        r.originalWidth = F::Number(t, "frameWidth", keptW);
        r.originalHeight = F::Number(t, "frameHeight", keptH);
        r.offsetX = -F::Number(t, "frameX", 0);
        // The offset is measured from the bottom edge, while frameY counts from the top. An
        // original height of 100, a kept height of 60 and frameY -10 leave 10 above and 100 - 60 -
        // 10 = 30 below.
        r.offsetY = r.originalHeight - keptH + F::Number(t, "frameY", 0);
        atlas.regions.push_back(std::move(r));
    }
    return atlas;
}

}  // namespace Quillane::Player::DragonBones
