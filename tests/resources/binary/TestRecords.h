#pragma once

// Small record classes for the serializer tests, declared the way every record is.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"
#include "resources/binary/TypeRegistry.h"
#include "resources/binary/ValueType.h"

namespace Quillane::Player::TestRecords {

enum class Mood : std::int32_t { Calm = 0, Angry = 1, Sleepy = 5 };
const EnumInfo& DescribeEnum(Mood*);

// "N.Foo" with a and s: the smallest file of the format.
class Foo : public Record {
    QUILLANE_RECORD()
public:
    std::int32_t a = 0;
    std::string s;
};

class Base : public Record {
    QUILLANE_RECORD()
public:
    std::string id;
    float startTime = 0.0f;
};

class Derived : public Base {
    QUILLANE_RECORD()
public:
    std::string label;
    Mood mood = Mood::Calm;
    bool flag = false;
};

class Abstract : public Record {
    QUILLANE_ABSTRACT_RECORD()
public:
    virtual void Act() = 0;
};

// One member of every kind, with defaults that differ from zero so that a member the
// file lacks is told apart from one read as zero.
class Holder : public Record {
    QUILLANE_RECORD()
public:
    std::int32_t number = 42;
    float ratio = 0.5f;
    bool enabled = true;
    Mood mood = Mood::Angry;
    std::string name = "default";
    std::int8_t tiny = -1;
    std::uint8_t byte = 1;
    std::int16_t shortNumber = -2;
    std::uint16_t ushortNumber = 2;
    char16_t letter = u'q';
    std::vector<std::int32_t> numbers;
    std::vector<std::string> names;
    OrderedMap<std::string, std::int32_t> scores;
    std::shared_ptr<Base> child;
    std::vector<std::shared_ptr<Base>> children;
    std::shared_ptr<Holder> next;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

private:
    std::string title_ = "untitled";
};

class Items : public Record {
    QUILLANE_RECORD()
public:
    std::vector<std::string> items;
};

// Holds a number type the format rejects.
class Wide : public Record {
    QUILLANE_RECORD()
public:
    std::int64_t big = 0;
};

// Every class above, as a reader knows them.
TypeRegistry Registry();

}  // namespace Quillane::Player::TestRecords
