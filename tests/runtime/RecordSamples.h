#pragma once

#include <string>
#include <vector>

#include "resources/binary/Record.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/TypeInfo.h"
#include "tests/runtime/RecordProbe.h"

namespace Quillane::Player::Testing {

// Fills records with samples: every member gets a value of its declared type that no
// other member of the same kind has, nested objects included, and the text it should
// give back when visited (see MemberText).
class SampleWriter {
public:
    // Returns the expected text of each stored member, in the stored order.
    std::vector<std::string> Fill(Record& record);

private:
    void Write(ScriptedSource& source, const ValueType& type, std::string& expected);
    static const TypeInfo* ConcreteOf(const TypeInfo& declared);
    static void Add(std::string& expected, const std::string& item);

    int next_ = 0;
};

}  // namespace Quillane::Player::Testing
