#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/binary/RecordIO.h"
#include "resources/binary/TypeInfo.h"

namespace Quillane::Player::Testing {

// Writes what a member hands to the writer as short texts ("float:1", "string:a",
// "enum:Quillane.Player.Easing=3", "list:2" and its elements, "object:<full name>{" and its
// members and "}"), joined by spaces.
class ValueRecorder final : public ValueVisitor {
public:
    void Null() override;
    void Int(std::int32_t value) override;
    void Float(float value) override;
    void String(std::string_view value) override;
    void Enum(const EnumInfo& type, std::int32_t value) override;
    void Unsupported(const char* typeFullName) override;
    void List(std::size_t count) override;
    void Dictionary(std::size_t count) override;
    void Object(const ObjectWalk& object) override;

    const std::string& Text() const { return text_; }

private:
    void Append(const std::string& item);
    std::string text_;
};

// The recorded text of one stored member of a record.
std::string MemberText(const Record& record, std::string_view memberName);

// One token of a tagged value as the reader would see it.
struct ScriptToken {
    enum class Kind { Tag, Int, Float, String, Object };
    Kind kind = Kind::Tag;
    std::uint8_t tag = 0;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string text;
    std::shared_ptr<Record> object;
};

// A value source that plays back a script of tokens; tag 0 names an object. Reading a
// token of another kind than the script holds throws, so a member that reads the wrong
// way fails its test.
class ScriptedSource final : public ValueSource {
public:
    static constexpr std::uint8_t ObjectTag = 0;

    void PushTag(std::uint8_t tag);
    void PushInt(std::int32_t value);
    void PushFloat(float value);
    void PushString(std::string text);
    void PushObject(std::shared_ptr<Record> object);
    bool Finished() const { return tokens_.empty(); }
    const std::vector<std::string>& Warnings() const { return warnings_; }

    std::uint8_t ReadTag() override;
    std::int32_t ReadInt32() override;
    float ReadFloat() override;
    std::string ReadString(std::uint8_t tag) override;
    bool IsObjectTag(std::uint8_t tag) const override { return tag == ObjectTag; }
    std::shared_ptr<Record> ReadObject(std::uint8_t tag) override;
    void SkipValue(std::uint8_t tag) override;
    void SkipValues(std::int64_t count) override;
    std::size_t RemainingCapacity() const override { return tokens_.size(); }
    void Warn(std::string text) override { warnings_.push_back(std::move(text)); }

private:
    ScriptToken& Push(ScriptToken::Kind kind);
    ScriptToken Take(ScriptToken::Kind kind);
    std::deque<ScriptToken> tokens_;
    std::vector<std::string> warnings_;
};

}  // namespace Quillane::Player::Testing
