#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <string_view>

namespace Quillane::Player::Skeletal {

// Lenient field reads for skeleton files: a missing key or a value of another type
// gives the default, so a file is refused only for what cannot be drawn safely.
struct JsonFields {
    using Json = nlohmann::json;

    static const Json* Find(const Json& object, std::string_view key) {
        if (!object.is_object()) return nullptr;
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }
    static float Number(const Json& object, std::string_view key, float fallback) {
        const Json* value = Find(object, key);
        if (!value || !value->is_number()) return fallback;
        const float f = value->get<float>();
        return std::isfinite(f) ? f : fallback;
    }
    static int Integer(const Json& object, std::string_view key, int fallback) {
        const Json* value = Find(object, key);
        if (!value || !value->is_number()) return fallback;
        const double d = value->get<double>();
        if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) return fallback;
        return static_cast<int>(d);
    }
    static bool Boolean(const Json& object, std::string_view key, bool fallback) {
        const Json* value = Find(object, key);
        return value && value->is_boolean() ? value->get<bool>() : fallback;
    }
    static std::string Text(const Json& object, std::string_view key, std::string fallback = {}) {
        const Json* value = Find(object, key);
        return value && value->is_string() ? value->get<std::string>() : fallback;
    }
    // The array under key, or an empty one.
    static const Json& Array(const Json& object, std::string_view key) {
        static const Json empty = Json::array();
        const Json* value = Find(object, key);
        return value && value->is_array() ? *value : empty;
    }
    // A whole number at i in 0..limit, or -1.
    static int IndexAt(const Json& array, std::size_t i, int limit) {
        const float f = At(array, i);
        return f >= 0 && f <= static_cast<float>(limit) ? static_cast<int>(f) : -1;
    }
    static float At(const Json& array, std::size_t i) {
        if (i >= array.size() || !array[i].is_number()) return 0;
        const float f = array[i].get<float>();
        return std::isfinite(f) ? f : 0;
    }
};

}  // namespace Quillane::Player::Skeletal
