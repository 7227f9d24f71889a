/*
 * Flattens a record class and its bases into member lists once, at construction, so that later
 * lookups and walks only follow ready pointers. The constructor gathers members from the class
 * itself up to the root and keeps them both in that order and sorted by name. FindMember and
 * RecordWalk read those lists. The pointers lead into the ownMembers_ of the class and its bases,
 * so each base must be built first and outlive the derived class.
 */
#include "resources/binary/TypeInfo.h"

#include "host/AsciiText.h"

#include <algorithm>

namespace Quillane::Player {
namespace {

// Member names sort the way the original platform's default text ordering does for
// such identifiers: letters compared ignoring case first, exact text as tie-break.
bool NameLess(const MemberInfo* a, const MemberInfo* b) {
    const std::string& x = a->name;
    const std::string& y = b->name;
    const auto folded = [](unsigned char c) {
        return static_cast<unsigned char>(Host::LowerAscii(static_cast<char>(c)));
    };
    const bool less =
        std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                     [&](unsigned char l, unsigned char r) { return folded(l) < folded(r); });
    const bool greater =
        std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(),
                                     [&](unsigned char l, unsigned char r) { return folded(l) < folded(r); });
    // Neither being true means the names differ at most in letter case, as "id" and "Id" do. Lower
    // case has the higher ASCII codes, so x > y puts "id" first.
    if (less || greater) return less;
    // Same letters: lower case first.
    return x > y;
}

}  // namespace

TypeInfo::TypeInfo(std::string fullName, const TypeInfo* base, Factory factory,
                   std::vector<MemberInfo> ownMembers)
    : fullName_(std::move(fullName)), base_(base), factory_(factory), ownMembers_(std::move(ownMembers)) {
    std::vector<const MemberInfo*> fields;
    std::vector<const MemberInfo*> properties;
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (const MemberInfo& member : type->ownMembers_)
            (member.isProperty ? properties : fields).push_back(&member);
    }
    // Copied before the sorts below, because the pre-pass order is the gathering order.
    prePass_ = fields;
    prePass_.insert(prePass_.end(), properties.begin(), properties.end());
    // Stability matters when a derived class repeats a base's member name: the derived one was
    // gathered first and stays first, so FindMember returns it.
    std::stable_sort(fields.begin(), fields.end(), NameLess);
    std::stable_sort(properties.begin(), properties.end(), NameLess);
    stored_ = std::move(fields);
    stored_.insert(stored_.end(), properties.begin(), properties.end());
}

std::string TypeInfo::ShortName() const {
    const auto cut = fullName_.find_last_of(".+");
    return cut == std::string::npos ? fullName_ : fullName_.substr(cut + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names, so a class must have a single TypeInfo.
    for (const TypeInfo* type = this; type; type = type->base_)
        if (type == &other) return true;
    return false;
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    const MemberInfo* property = nullptr;
    for (const MemberInfo* member : stored_) {
        if (member->name != name) continue;
        if (!member->isProperty) return member;
        if (!property) property = member;
    }
    return property;
}

void RecordWalk::VisitStoredOrder(ValueVisitor& visitor) const {
    for (const MemberInfo* member : type_.StoredMembers()) member->visit(record_, visitor);
}

void RecordWalk::VisitPrePassOrder(ValueVisitor& visitor) const {
    for (const MemberInfo* member : type_.PrePassMembers()) member->visit(record_, visitor);
}

}  // namespace Quillane::Player
