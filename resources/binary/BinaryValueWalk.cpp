/*
 * Feeds an untyped value tree to a ValueVisitor, depth first. Visit turns each node into the
 * matching visitor call; for an object it passes an ObjectView, through which the visitor asks for
 * the members and so re-enters Visit. The shape map and the depth counter belong to the walk and
 * are shared by all views made from it.
 */
#include "resources/binary/BinaryValueWalk.h"

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryText.h"

namespace Quillane::Player {

class BinaryValueWalk::ObjectView final : public ObjectWalk {
public:
    // Calling Shape here also checks that the member names are strings, before MemberName can be
    // asked for one.
    ObjectView(BinaryValueWalk& walk, const BinaryValue::Map& object)
        : walk_(walk), object_(object), identity_(walk.Shape(object)) {}
    const void* Identity() const override { return identity_; }
    const std::string& TypeName() const override { return object_.front().second.AsString(); }
    // Entry 0 holds the type name, so member index 0 is map entry 1.
    std::size_t MemberCount() const override { return object_.size() - 1; }
    std::string_view MemberName(std::size_t index) const override {
        return object_[index + 1].first.AsString();
    }
    void VisitStoredOrder(ValueVisitor& visitor) const override {
        for (std::size_t i = 1; i < object_.size(); ++i) walk_.Visit(object_[i].second, visitor);
    }
    // A tree does not tell fields from properties or own members from inherited ones, so both
    // orders are the same.
    void VisitPrePassOrder(ValueVisitor& visitor) const override { VisitStoredOrder(visitor); }

private:
    BinaryValueWalk& walk_;
    const BinaryValue::Map& object_;
    const void* identity_;
};

// The keys hold views into the tree's own strings, so the tree must stay alive and unchanged as
// long as this walk is used. Member order counts: type A with members x, y and type A with y, x
// get two identities.
const void* BinaryValueWalk::Shape(const BinaryValue::Map& object) {
    std::vector<std::string_view> key;
    key.reserve(object.size());
    key.emplace_back(object.front().second.AsString());
    for (std::size_t i = 1; i < object.size(); ++i) {
        if (object[i].first.GetKind() != BinaryValue::Kind::String)
            throw BinaryFormatError("BinarySerializer: member names of " + object.front().second.AsString() +
                                    " must be strings");
        key.emplace_back(object[i].first.AsString());
    }
    // Map nodes keep their address, so a node's key serves as the identity.
    return &shapes_.try_emplace(std::move(key), '\0').first->first;
}

void BinaryValueWalk::Visit(const BinaryValue& value, ValueVisitor& visitor) {
    switch (value.GetKind()) {
        case BinaryValue::Kind::None: visitor.Null(); return;
        case BinaryValue::Kind::Int: visitor.Int(value.AsInt()); return;
        case BinaryValue::Kind::Float: visitor.Float(value.AsFloat()); return;
        case BinaryValue::Kind::String: visitor.String(value.AsString()); return;
        case BinaryValue::Kind::List: {
            const BinaryText::DepthGuard guard(depth_);
            visitor.List(value.AsList().size());
            for (const BinaryValue& element : value.AsList()) Visit(element, visitor);
            return;
        }
        case BinaryValue::Kind::Map: break;
    }
    // Held to the end of the function, so it covers members visited from inside visitor.Object as
    // well as dictionary pairs.
    const BinaryText::DepthGuard guard(depth_);
    if (value.IsObject()) {
        const ObjectView view(*this, value.AsMap());
        visitor.Object(view);
        return;
    }
    visitor.Dictionary(value.AsMap().size());
    for (const auto& [key, item] : value.AsMap()) {
        Visit(key, visitor);
        Visit(item, visitor);
    }
}

}  // namespace Quillane::Player
