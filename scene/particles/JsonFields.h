#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player::Particles {

// Tells of a key whose value has the wrong type (the member keeps its default).
void ReportWrongType(std::string_view key, std::string_view expected);

template <class T>
void ReadValue(const nlohmann::json& value, T& out, const char* key);

// The keys of one record of the particle files, each bound to the member it fills: a
// record is declared once and every file is read by this one walk. A missing key (or
// null) leaves the member at its default; a value of the wrong type does too, with one
// log line. Members are bool, int (integers, or numbers without a fraction), float
// (any number), std::uint32_t (non-negative integers), std::string, another record
// with a Fields() declaration, std::optional of one (absent when the key is), and
// std::vector and std::map (by key name) of any of these.
template <class R>
class JsonFields {
public:
    template <auto Member>
    JsonFields&& Key(const char* name) && {
        keys_.push_back({name, [](const nlohmann::json& value, R& record, const char* key) {
                             ReadValue(value, record.*Member, key);
                         }});
        return std::move(*this);
    }

    void Read(const nlohmann::json& object, R& record) const {
        for (const Entry& entry : keys_) {
            const auto found = object.find(entry.name);
            if (found != object.end() && !found->is_null()) entry.read(*found, record, entry.name);
        }
    }

private:
    struct Entry {
        const char* name;
        void (*read)(const nlohmann::json& value, R& record, const char* key);
    };

    std::vector<Entry> keys_;
};

namespace JsonValues {

inline void Read(const nlohmann::json& value, bool& out, const char* key) {
    if (value.is_boolean())
        out = value.get<bool>();
    else
        ReportWrongType(key, "a boolean");
}

// An integer, or a number without a fraction, inside [low, high].
template <class I>
bool ReadWhole(const nlohmann::json& value, I& out, double low, double high) {
    double number = 0;
    if (value.is_number_unsigned())
        number = static_cast<double>(value.get<std::uint64_t>());
    else if (value.is_number_integer())
        number = static_cast<double>(value.get<std::int64_t>());
    else if (value.is_number_float())
        number = value.get<double>();
    else
        return false;
    if (!(number >= low && number <= high) ||
        number != static_cast<double>(static_cast<std::int64_t>(number)))
        return false;
    out = static_cast<I>(static_cast<std::int64_t>(number));
    return true;
}

inline void Read(const nlohmann::json& value, std::int32_t& out, const char* key) {
    if (!ReadWhole(value, out, -2147483648.0, 2147483647.0)) ReportWrongType(key, "an integer");
}

inline void Read(const nlohmann::json& value, std::uint32_t& out, const char* key) {
    if (!ReadWhole(value, out, 0.0, 4294967295.0)) ReportWrongType(key, "a non-negative integer");
}

inline void Read(const nlohmann::json& value, float& out, const char* key) {
    if (value.is_number())
        out = static_cast<float>(value.get<double>());
    else
        ReportWrongType(key, "a number");
}

inline void Read(const nlohmann::json& value, std::string& out, const char* key) {
    if (value.is_string())
        out = value.get<std::string>();
    else
        ReportWrongType(key, "a string");
}

template <class R>
auto Read(const nlohmann::json& value, R& out, const char* key) -> decltype(R::Fields(), void()) {
    if (value.is_object())
        R::Fields().Read(value, out);
    else
        ReportWrongType(key, "an object");
}

template <class T>
void Read(const nlohmann::json& value, std::optional<T>& out, const char* key) {
    if (!value.is_object()) {
        ReportWrongType(key, "an object");
        return;
    }
    // Assigned, not emplaced: a nested record counts as default-constructible only once
    // its enclosing record is complete, which some compilers decide too early.
    out = T();
    Read(value, *out, key);
}

template <class T>
void Read(const nlohmann::json& value, std::vector<T>& out, const char* key) {
    if (!value.is_array()) {
        ReportWrongType(key, "an array");
        return;
    }
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_null()) Read(value[i], out[i], key);
    }
}

template <class T>
void Read(const nlohmann::json& value, std::map<std::string, T, std::less<>>& out, const char* key) {
    if (!value.is_object()) {
        ReportWrongType(key, "an object");
        return;
    }
    for (const auto& [name, item] : value.items()) {
        T& entry = out[name];
        if (!item.is_null()) Read(item, entry, name.c_str());
    }
}

}  // namespace JsonValues

template <class T>
void ReadValue(const nlohmann::json& value, T& out, const char* key) {
    JsonValues::Read(value, out, key);
}

}  // namespace Quillane::Player::Particles
