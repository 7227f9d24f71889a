#pragma once

#include <nlohmann/json.hpp>

#include "resources/binary/BinaryValue.h"

namespace Quillane::Tools {

// An untyped value as JSON: objects with "$type" first, lists as arrays, dictionaries
// as objects keyed by the key's text, none as null. Floats become the shortest number
// that reads back as the same float.
nlohmann::ordered_json ToJson(const Player::BinaryValue& value);

// The reverse: integers that fit 32 bits become integers, other numbers floats,
// true/false 1/0, null none. Raises std::runtime_error for a value the format can
// not hold (an integer past 32 bits, a float past the float range, "$type" that is
// not a string).
Player::BinaryValue FromJson(const nlohmann::ordered_json& json);

}  // namespace Quillane::Tools
