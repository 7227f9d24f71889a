#include "tests/runtime/RecordProbe.h"

#include <sstream>
#include <stdexcept>

#include "resources/ValueType.h"

namespace Quillane::Player::Testing {

void ValueRecorder::Append(const std::string& item) {
    if (!text_.empty()) text_ += ' ';
    text_ += item;
}

void ValueRecorder::Null() { Append("null"); }
void ValueRecorder::Int(std::int32_t value) { Append("int:" + std::to_string(value)); }
void ValueRecorder::Float(float value) {
    std::ostringstream out;
    out << value;
    Append("float:" + out.str());
}
void ValueRecorder::String(std::string_view value) { Append("string:" + std::string(value)); }
void ValueRecorder::Enum(const EnumInfo& type, std::int32_t value) {
    Append("enum:" + type.FullName() + "=" + std::to_string(value));
}
void ValueRecorder::Unsupported(const char* typeFullName) { Append(std::string("unsupported:") + typeFullName); }
void ValueRecorder::List(std::size_t count) { Append("list:" + std::to_string(count)); }
void ValueRecorder::Dictionary(std::size_t count) { Append("dict:" + std::to_string(count)); }
void ValueRecorder::Object(const ObjectWalk& object) {
    Append("object:" + object.TypeName() + "{");
    object.VisitStoredOrder(*this);
    Append("}");
}

std::string MemberText(const Record& record, std::string_view memberName) {
    const MemberInfo* member = record.GetType().FindMember(memberName);
    if (!member) return "<no member " + std::string(memberName) + ">";
    ValueRecorder recorder;
    member->visit(record, recorder);
    return recorder.Text();
}

void ScriptedSource::PushTag(std::uint8_t tag) {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Tag;
    token.tag = tag;
    tokens_.push_back(std::move(token));
}

void ScriptedSource::PushInt(std::int32_t value) {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Int;
    token.intValue = value;
    tokens_.push_back(std::move(token));
}

void ScriptedSource::PushFloat(float value) {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Float;
    token.floatValue = value;
    tokens_.push_back(std::move(token));
}

void ScriptedSource::PushString(std::string text) {
    ScriptToken token;
    token.kind = ScriptToken::Kind::String;
    token.text = std::move(text);
    tokens_.push_back(std::move(token));
}

void ScriptedSource::PushObject(std::shared_ptr<Record> object) {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Object;
    token.object = std::move(object);
    tokens_.push_back(std::move(token));
}

ScriptToken ScriptedSource::Take(ScriptToken::Kind kind) {
    if (tokens_.empty() || tokens_.front().kind != kind) throw std::logic_error("script read out of order");
    ScriptToken token = std::move(tokens_.front());
    tokens_.pop_front();
    return token;
}

std::uint8_t ScriptedSource::ReadTag() { return Take(ScriptToken::Kind::Tag).tag; }
std::int32_t ScriptedSource::ReadInt32() { return Take(ScriptToken::Kind::Int).intValue; }
float ScriptedSource::ReadFloat() { return Take(ScriptToken::Kind::Float).floatValue; }
std::string ScriptedSource::ReadString(std::uint8_t) { return Take(ScriptToken::Kind::String).text; }
std::shared_ptr<Record> ScriptedSource::ReadObject(std::uint8_t) { return Take(ScriptToken::Kind::Object).object; }
void ScriptedSource::SkipValue(std::uint8_t) { throw std::logic_error("a scripted value was skipped"); }
void ScriptedSource::SkipValues(std::int64_t) { throw std::logic_error("scripted values were skipped"); }

}  // namespace Quillane::Player::Testing
