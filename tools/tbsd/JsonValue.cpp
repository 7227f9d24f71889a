#include "tools/tbsd/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quillane::Tools {
namespace {

using Player::BinaryValue;

double FloatAsJsonNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, result.ptr, shortest);
    // The shortest decimal of a float almost always reads back through double; where
    // double rounding would move it, the float's exact value serves.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string KeyText(const BinaryValue& key) {
    switch (key.GetKind()) {
        case BinaryValue::Kind::None: return "";
        case BinaryValue::Kind::String: return key.AsString();
        case BinaryValue::Kind::Int: return std::to_string(key.AsInt());
        default: return ToJson(key).dump();
    }
}

constexpr int MaxJsonDepth = 256;

BinaryValue FromJsonAt(const nlohmann::ordered_json& json, int depth) {
    if (depth > MaxJsonDepth)
        throw std::runtime_error("JSON nested deeper than " + std::to_string(MaxJsonDepth));
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::null:
        case Type::discarded: return {};
        case Type::boolean: return BinaryValue(json.get<bool>() ? 1 : 0);
        case Type::number_integer: {
            const auto v = json.get<std::int64_t>();
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                throw std::runtime_error("integer " + std::to_string(v) + " does not fit 32 bits");
            return BinaryValue(static_cast<std::int32_t>(v));
        }
        case Type::number_unsigned: {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                throw std::runtime_error("integer " + std::to_string(v) + " does not fit 32 bits");
            return BinaryValue(static_cast<std::int32_t>(v));
        }
        case Type::number_float: {
            const double v = json.get<double>();
            if (std::abs(v) > std::numeric_limits<float>::max())
                throw std::runtime_error("number " + json.dump() + " does not fit a float");
            return BinaryValue(static_cast<float>(v));
        }
        case Type::string: return BinaryValue(json.get<std::string>());
        case Type::binary: throw std::runtime_error("binary JSON values are not supported");
        case Type::array: {
            BinaryValue::List list;
            list.reserve(json.size());
            for (const auto& element : json) list.push_back(FromJsonAt(element, depth + 1));
            return BinaryValue(std::move(list));
        }
        case Type::object: break;
    }
    BinaryValue::Map map;
    map.reserve(json.size());
    for (const auto& [key, item] : json.items()) {
        if (map.empty() && key == "$type" && !item.is_string())
            throw std::runtime_error("\"$type\" must be a string");
        map.emplace_back(BinaryValue(key), FromJsonAt(item, depth + 1));
    }
    return BinaryValue(std::move(map));
}

}  // namespace

nlohmann::ordered_json ToJson(const BinaryValue& value) {
    switch (value.GetKind()) {
        case BinaryValue::Kind::None: return nullptr;
        case BinaryValue::Kind::Int: return value.AsInt();
        case BinaryValue::Kind::Float: return FloatAsJsonNumber(value.AsFloat());
        case BinaryValue::Kind::String: return value.AsString();
        case BinaryValue::Kind::List: {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const BinaryValue& element : value.AsList()) array.push_back(ToJson(element));
            return array;
        }
        case BinaryValue::Kind::Map: break;
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value.AsMap()) object[KeyText(key)] = ToJson(item);
    return object;
}

BinaryValue FromJson(const nlohmann::ordered_json& json) {
    return FromJsonAt(json, 0);
}

}  // namespace Quillane::Tools
