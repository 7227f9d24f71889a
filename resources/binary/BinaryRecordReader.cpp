/*
 * Turns the bytes of a file into a record graph of registered or caller-supplied classes. Read
 * opens the envelope, ReadTable loads the type table and binds its entries to classes, and
 * ReadRoot then consumes the root value. Objects are filled through each member's read function,
 * which gets this reader as its value source and so can come back to ReadObject for nested
 * records. Values carry no byte length, so whatever is not wanted still has to be walked over tag
 * by tag to reach the next one.
 */
#include "resources/binary/BinaryRecordReader.h"

#include "resources/binary/BinaryEnvelope.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryTag.h"
#include "resources/binary/BinaryText.h"
#include "resources/binary/RecordValues.h"

namespace Quillane::Player {

BinaryRecordReader::BinaryRecordReader(std::span<const std::uint8_t> body, const TypeRegistry& registry,
                                       const BinaryReadOptions* options)
    : bytes_(body), registry_(registry), options_(options) {}

std::shared_ptr<Record> BinaryRecordReader::Read(std::span<const std::uint8_t> bytes,
                                                 const TypeInfo& expected, const TypeRegistry& registry,
                                                 const BinaryReadOptions* options) {
    const BinaryReadOptions defaults;
    const auto warn = [options](std::string text) {
        if (options && options->onWarning) options->onWarning(text);
    };
    // The reader works on a view of either the input or opened->inflated, so opened has to stay
    // alive until ReadRoot returns.
    const auto opened =
        BinaryEnvelope::Open(bytes, false, options ? options->maxBodyBytes : defaults.maxBodyBytes, warn);
    if (!opened) return nullptr;
    BinaryRecordReader reader(opened->body, registry, options);
    if (!reader.ReadTable()) return nullptr;
    return reader.ReadRoot(expected);
}

bool BinaryRecordReader::ReadTable() {
    table_ = BinaryTable::Read(bytes_, [this](std::string text) { Warn(std::move(text)); });
    if (!table_) return false;
    // IsObjectTag compares against this size, so no tag can be recognised as an object before the
    // table is loaded. With 3 types, tags 0 to 2 are objects.
    entries_.resize(table_->Entries().size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        entry.entry = &table_->Entries()[i];
        if (const TypeInfo* type = registry_.Find(entry.entry->typeName))
            Bind(entry.known, *type, *entry.entry);
    }
    return true;
}

void BinaryRecordReader::Bind(Binding& binding, const TypeInfo& type, const BinaryTypeEntry& entry) {
    binding.type = &type;
    binding.members.clear();
    binding.members.reserve(entry.members.size());
    // A name the class lacks still takes its slot as null, which keeps the list aligned with the
    // order of the stored values.
    for (const std::string& name : entry.members) binding.members.push_back(type.FindMember(name));
}

std::shared_ptr<Record> BinaryRecordReader::ReadRoot(const TypeInfo& expected) {
    const std::uint8_t tag = ReadTag();
    if (IsObjectTag(tag)) {
        std::shared_ptr<Record> object = ReadObject(tag);
        // The class is checked only after the object is read in full.
        // BinarySerializer::Deserialize relies on this check for its static cast.
        if (object && !object->GetType().IsA(expected)) {
            Warn("Invalid cast: " + object->GetType().ShortName() + " to " + expected.ShortName());
            return nullptr;
        }
        return object;
    }
    if (tag == TagList || tag == TagDictionary) {
        // A dictionary stores a key and a value per entry, so 3 entries mean 6 values to skip.
        const std::int64_t valuesPerEntry = tag == TagList ? 1 : 2;
        const std::int32_t count = RecordValuesDetail::ReadCheckedCount(*this, valuesPerEntry);
        Warn(tag == TagList
                 ? "Array deserialisation failed: " + expected.ShortName() + " is not an array nor list"
                 : "Dictionary deserialisation failed: " + expected.ShortName() + " is not a dictionary");
        SkipValues(count * valuesPerEntry);
        return nullptr;
    }
    // Other tags that are not objects, such as TagNull, give none without a warning.
    if (tag == TagInt || tag == TagFloat || tag == TagString || tag == TagPooledString)
        Warn("Invalid cast: " + RecordValuesDetail::ReadValueName(*this, tag) + " to " +
             expected.ShortName());
    return nullptr;
}

std::string BinaryRecordReader::ReadString(std::uint8_t tag) {
    if (tag == TagPooledString) return std::string(table_->ReadPooled(bytes_));
    return bytes_.ReadString();
}

// The tag is used directly as an index into entries_, so callers must have checked it with
// IsObjectTag. None comes back when no instance could be made, with the object's values already
// consumed.
std::shared_ptr<Record> BinaryRecordReader::ReadObject(std::uint8_t tag) {
    const BinaryText::DepthGuard guard(depth_);
    Entry& entry = entries_[tag];
    const BinaryTypeEntry& table = *entry.entry;
    std::shared_ptr<Record> object;
    const Binding* binding = nullptr;
    // A registered class takes precedence: createInstance is not asked even when Create gives
    // nothing.
    if (entry.known.type) {
        object = entry.known.type->Create();
        if (object)
            binding = &entry.known;
        else
            Warn("Unable to create instance of type " + entry.known.type->FullName() + " for " +
                 table.typeName);
    } else if (options_ && options_->createInstance) {
        object = options_->createInstance(table.typeName);
        if (object) {
            // The callback may return a different class for the same type name each time, so the
            // members are looked up again whenever the class differs from the last one.
            if (entry.supplied.type != &object->GetType()) Bind(entry.supplied, object->GetType(), table);
            binding = &entry.supplied;
        }
    } else {
        Warn("type not found: " + table.typeName);
    }
    if (!object) {
        // The member values follow the tag directly. Left unread, they would be taken for the
        // values after this object.
        SkipValues(static_cast<std::int64_t>(table.members.size()));
        return nullptr;
    }
    Fill(*object, *binding);
    return object;
}

void BinaryRecordReader::Fill(Record& object, const Binding& binding) {
    // Values are stored in the table's member order, not the class's. If the file lists a, b, c
    // and the class has no b, the second value is skipped and c still gets the third.
    for (const MemberInfo* member : binding.members) {
        if (member)
            member->read(object, *this, *member);
        else
            SkipValue(ReadTag());
    }
}

// Expects the tag to be consumed already and moves past the rest of the value. Lists, dictionaries
// and objects recurse through SkipValues, with the same depth counter as ReadObject, so skipped
// data obeys the same nesting limit.
void BinaryRecordReader::SkipValue(std::uint8_t tag) {
    switch (tag) {
        case TagInt:
        case TagFloat: bytes_.Skip(4); return;
        case TagString: bytes_.SkipString(); return;
        case TagPooledString: table_->SkipPooled(bytes_); return;
        case TagList:
        case TagDictionary: {
            const BinaryText::DepthGuard guard(depth_);
            const std::int32_t count = RecordValuesDetail::ReadCheckedCount(*this, tag == TagList ? 1 : 2);
            SkipValues(tag == TagList ? count : static_cast<std::int64_t>(count) * 2);
            return;
        }
        // TagNull and TagUnused have nothing after the tag. Object tags stay below 127, so they
        // can not collide with the cases above.
        default: break;
    }
    if (IsObjectTag(tag)) {
        const BinaryText::DepthGuard guard(depth_);
        SkipValues(static_cast<std::int64_t>(entries_[tag].entry->members.size()));
    }
}

void BinaryRecordReader::SkipValues(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) SkipValue(ReadTag());
}

void BinaryRecordReader::Warn(std::string text) {
    if (options_ && options_->onWarning) options_->onWarning(text);
}

}  // namespace Quillane::Player
