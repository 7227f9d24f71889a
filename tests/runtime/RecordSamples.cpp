/*
 * Fills a record with sample values and returns, for each stored member, the text a ValueRecorder
 * should give for it. Fill scripts one member at a time: Write pushes the tokens and builds the
 * expected text side by side, then the member's own read function consumes the script. For an
 * object, Write calls Fill again on a new record, so the two recurse through nested types. The
 * counter next_ runs on through all of it, which keeps numbers and strings distinct.
 */
#include "tests/runtime/RecordSamples.h"

#include <gtest/gtest.h>

#include "resources/binary/BinaryTag.h"
#include "resources/binary/ValueType.h"
#include "runtime/RuntimeRecords.h"

namespace Quillane::Player::Testing {

std::vector<std::string> SampleWriter::Fill(Record& record) {
    std::vector<std::string> texts;
    for (const MemberInfo* member : record.GetType().StoredMembers()) {
        SCOPED_TRACE(record.GetType().FullName() + "." + member->name);
        // A new source for each member, so leftover tokens or warnings are blamed on the member
        // named in the trace.
        ScriptedSource source;
        std::string expected;
        Write(source, *member->type, expected);
        member->read(record, source, *member);
        EXPECT_TRUE(source.Finished());
        EXPECT_TRUE(source.Warnings().empty()) << source.Warnings().front();
        texts.push_back(expected);
    }
    return texts;
}

void SampleWriter::Write(ScriptedSource& source, const ValueType& type, std::string& expected) {
    // Containers use up a number too. A list of ints that gets n = 0 has elements with 1 and 2, so
    // its text is "list:2 int:8 int:9".
    const int n = next_++;
    switch (type.kind) {
        case ValueKind::Int32:
            source.PushTag(TagInt);
            source.PushInt(7 + n);
            Add(expected, "int:" + std::to_string(7 + n));
            return;
        case ValueKind::Bool:
            source.PushTag(TagInt);
            source.PushInt(1);
            Add(expected, "int:1");
            return;
        case ValueKind::Float:
            source.PushTag(TagFloat);
            source.PushFloat(2.5f + static_cast<float>(n));
            // Built from the integer to match the recorder's format: n = 3 pushes 5.5 and expects
            // "float:5.5".
            Add(expected, "float:" + std::to_string(n + 2) + ".5");
            return;
        case ValueKind::String:
            source.PushTag(TagString);
            source.PushString("sample" + std::to_string(n));
            Add(expected, "string:sample" + std::to_string(n));
            return;
        case ValueKind::Enum: {
            // The last named value, so that it differs from a zero default.
            const std::int32_t value = type.enumInfo->Values().back().second;
            source.PushTag(TagInt);
            source.PushInt(value);
            Add(expected, "enum:" + type.enumInfo->FullName() + "=" + std::to_string(value));
            return;
        }
        case ValueKind::List:
            source.PushTag(TagList);
            source.PushInt(2);
            Add(expected, "list:2");
            Write(source, *type.element, expected);
            Write(source, *type.element, expected);
            return;
        case ValueKind::Dictionary:
            source.PushTag(TagDictionary);
            source.PushInt(1);
            Add(expected, "dict:1");
            // For a dictionary, element describes the key and value the mapped value; the key is
            // scripted first.
            Write(source, *type.element, expected);
            Write(source, *type.value, expected);
            return;
        case ValueKind::Object: {
            const TypeInfo* concrete = ConcreteOf(type.objectType());
            // On failure this returns from Write only, with nothing pushed for the object.
            // ASSERT_NE needs a function returning void, which is why the text comes back through
            // a parameter.
            ASSERT_NE(concrete, nullptr) << "no concrete class for " << type.FullName();
            std::shared_ptr<Record> object = concrete->Create();
            Add(expected, "object:" + concrete->FullName() + "{");
            // The nested members are read from sources of their own, so this script needs only the
            // tag and the finished object.
            for (const std::string& text : Fill(*object)) Add(expected, text);
            Add(expected, "}");
            source.PushTag(ScriptedSource::ObjectTag);
            source.PushObject(std::move(object));
            return;
        }
        default: FAIL() << "a kind the stored records should not use: " << type.FullName();
    }
}

// A concrete type stands for itself even if it has subclasses. For an abstract one the first
// concrete descendant in the registered order is taken, or null if there is none.
const TypeInfo* SampleWriter::ConcreteOf(const TypeInfo& declared) {
    if (!declared.IsAbstract()) return &declared;
    for (const TypeInfo* type : RuntimeRecords().All())
        if (!type->IsAbstract() && type->IsA(declared)) return type;
    return nullptr;
}

void SampleWriter::Add(std::string& expected, const std::string& item) {
    if (!expected.empty()) expected += ' ';
    expected += item;
}

}  // namespace Quillane::Player::Testing
