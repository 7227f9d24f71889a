/*
 * Walks a value graph before it is written, building the type table and the text counts. Object
 * recurses through VisitPrePassOrder, which hands nested values back to this visitor. Pool and
 * TypeIndex give final answers only once the whole walk is done, since a later text can still join
 * the pool.
 */
#include "resources/binary/BinaryPrePass.h"

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryLimits.h"
#include "resources/binary/BinaryText.h"

namespace Quillane::Player {

std::vector<std::string> BinaryPrePass::Pool() const {
    std::vector<std::string> pool;
    // Going through firstSeen_ rather than the hash map makes the order repeatable: texts met as
    // a, b, c, b, a give the pool a, b.
    for (const std::string* text : firstSeen_)
        if (counts_.find(*text)->second >= 2) pool.push_back(*text);
    return pool;
}

void BinaryPrePass::Count(std::string_view text) {
    auto it = counts_.find(text);
    if (it != counts_.end()) {
        ++it->second;
        return;
    }
    // Keys of an unordered_map keep their address, so the order list can point at them.
    it = counts_.emplace(std::string(text), 1).first;
    firstSeen_.push_back(&it->first);
}

void BinaryPrePass::Enum(const EnumInfo& type, std::int32_t value) {
    // Enumeration values written as numbers add no text, so they must not be counted.
    if (enumsAsStrings_) Count(BinaryText::EnumText(type, value));
}

void BinaryPrePass::Unsupported(const char* typeFullName) {
    BinaryText::ThrowUnsupported(typeFullName);
}

void BinaryPrePass::Object(const ObjectWalk& object) {
    const BinaryText::DepthGuard guard(depth_);
    // The index is claimed before the members are visited, so an outer type comes before types
    // first met inside it, and a recursive type finds its own entry.
    const auto [it, inserted] = typeIndex_.try_emplace(object.Identity(), std::uint8_t{0});
    if (inserted) {
        if (types_.size() >= BinaryMaxTypes) {
            tooManyTypes_ = true;
        } else {
            BinaryTypeEntry entry;
            entry.index = static_cast<std::uint8_t>(types_.size());
            entry.typeName = object.TypeName();
            const std::size_t count = object.MemberCount();
            if (count > BinaryMaxMembers)
                throw BinaryFormatError("BinarySerializer: type " + entry.typeName +
                                        " has more than 255 members");
            entry.members.reserve(count);
            for (std::size_t i = 0; i < count; ++i) entry.members.emplace_back(object.MemberName(i));
            it->second = entry.index;
            types_.push_back(std::move(entry));
        }
    }
    object.VisitPrePassOrder(*this);
}

}  // namespace Quillane::Player
