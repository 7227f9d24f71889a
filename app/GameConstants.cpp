#include "app/GameConstants.h"

#include "host/AsciiText.h"

#include <charconv>
#include <string>
#include <variant>

namespace Quillane::Player::DramaApp {

namespace {

using Field = std::variant<float GameConstants::*, std::int32_t GameConstants::*>;

struct KeyedField {
    std::string_view key;
    Field field;
};

// The keys the server may set, one per field.
constexpr KeyedField kFields[] = {
    {"app_open_timeout", &GameConstants::appOpenTimeout},
    {"max_name_size", &GameConstants::maxNameSize},
    {"download_limit", &GameConstants::downloadLimit},
    {"required_free_buffer", &GameConstants::requiredFreeBuffer},
    {"required_free_space", &GameConstants::requiredFreeSpace},
};

// The whole text as one number, "." the decimal point whatever the locale; spaces around it
// and a leading "+" are allowed.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    std::string_view number = Host::Trim(text);
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    T value{};
    const char* end = number.data() + number.size();
    const auto [last, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || last != end) return false;
    out = value;
    return true;
}

}  // namespace

void GameConstants::Apply(const OrderedMap<std::string, std::string>& constants) {
    for (const KeyedField& entry : kFields) {
        const std::string* value = constants.Find(std::string(entry.key));
        if (!value) continue;
        std::visit([&](auto member) { ParseWhole(*value, this->*member); }, entry.field);
    }
}

}  // namespace Quillane::Player::DramaApp
