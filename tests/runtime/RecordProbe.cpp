#include "tests/runtime/RecordProbe.h"

#include <sstream>
#include <stdexcept>

#include "resources/binary/ValueType.h"

namespace Quillane::Player::Testing {

void ValueRecorder::Append(const std::string& item) {
    if (!text_.empty()) text_ += ' ';
    text_ += item;
}

void ValueRecorder::Null() {
    Append("null");
}
void ValueRecorder::Int(std::int32_t value) {
    Append("int:" + std::to_string(value));
}
// The stream drops trailing zeros, so 1.0f becomes "float:1" where std::to_string would give
// 1.000000. Expected texts have to be written the same way.
void ValueRecorder::Float(float value) {
    std::ostringstream out;
    out << value;
    Append("float:" + out.str());
}
void ValueRecorder::String(std::string_view value) {
    Append("string:" + std::string(value));
}
void ValueRecorder::Enum(const EnumInfo& type, std::int32_t value) {
    Append("enum:" + type.FullName() + "=" + std::to_string(value));
}
void ValueRecorder::Unsupported(const char* typeFullName) {
    Append(std::string("unsupported:") + typeFullName);
}
void ValueRecorder::List(std::size_t count) {
    Append("list:" + std::to_string(count));
}
void ValueRecorder::Dictionary(std::size_t count) {
    Append("dict:" + std::to_string(count));
}
// The object's members visit this same recorder, so they land between the braces as separate
// items, as in "object:T{ int:7 }". Nested objects recurse in the same way.
void ValueRecorder::Object(const ObjectWalk& object) {
    Append("object:" + object.TypeName() + "{");
    object.VisitStoredOrder(*this);
    Append("}");
}

std::string MemberText(const Record& record, std::string_view memberName) {
    const MemberInfo* member = record.GetType().FindMember(memberName);
    // An unknown name gives a readable text rather than a null dereference, so a comparison fails
    // with the name in its message.
    if (!member) return "<no member " + std::string(memberName) + ">";
    ValueRecorder recorder;
    member->visit(record, recorder);
    return recorder.Text();
}

// The caller fills in the one field that belongs to the kind; the others keep their defaults.
ScriptToken& ScriptedSource::Push(ScriptToken::Kind kind) {
    tokens_.emplace_back().kind = kind;
    return tokens_.back();
}

void ScriptedSource::PushTag(std::uint8_t tag) {
    Push(ScriptToken::Kind::Tag).tag = tag;
}
void ScriptedSource::PushInt(std::int32_t value) {
    Push(ScriptToken::Kind::Int).intValue = value;
}
void ScriptedSource::PushFloat(float value) {
    Push(ScriptToken::Kind::Float).floatValue = value;
}
void ScriptedSource::PushString(std::string text) {
    Push(ScriptToken::Kind::String).text = std::move(text);
}
void ScriptedSource::PushObject(std::shared_ptr<Record> object) {
    Push(ScriptToken::Kind::Object).object = std::move(object);
}

ScriptToken ScriptedSource::Take(ScriptToken::Kind kind) {
    if (tokens_.empty() || tokens_.front().kind != kind) throw std::logic_error("script read out of order");
    // Moved out before the pop, which destroys the front element. On a mismatch the throw above
    // leaves the queue unchanged.
    ScriptToken token = std::move(tokens_.front());
    tokens_.pop_front();
    return token;
}

std::uint8_t ScriptedSource::ReadTag() {
    return Take(ScriptToken::Kind::Tag).tag;
}
std::int32_t ScriptedSource::ReadInt32() {
    return Take(ScriptToken::Kind::Int).intValue;
}
float ScriptedSource::ReadFloat() {
    return Take(ScriptToken::Kind::Float).floatValue;
}
std::string ScriptedSource::ReadString(std::uint8_t) {
    return Take(ScriptToken::Kind::String).text;
}
std::shared_ptr<Record> ScriptedSource::ReadObject(std::uint8_t) {
    return Take(ScriptToken::Kind::Object).object;
}
// Scripts hold only values the member should accept, so a skip means that it refused one, and the
// test must fail.
void ScriptedSource::SkipValue(std::uint8_t) {
    throw std::logic_error("a scripted value was skipped");
}
void ScriptedSource::SkipValues(std::int64_t) {
    throw std::logic_error("scripted values were skipped");
}

}  // namespace Quillane::Player::Testing
