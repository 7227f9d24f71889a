/*
 * Answers the questions about version, device and country that requests put to a phone, from the
 * build, the system information and the locale variables. The country goes through two steps that
 * can be called alone: CountryFromEnvironment picks the variable, and CountryFromLocale takes the
 * territory out of its value.
 */
#include "net/AndroidDeviceInfo.h"
#include "host/AsciiText.h"

#include "host/BuildVersion.h"
#include "host/SystemInfo.h"

#include <algorithm>

namespace Quillane::Player::DramaApp {
namespace {

template <class Test>
bool AllOf(std::string_view text, Test test) {
    // std::all_of is true for an empty range, so empty text is refused separately; the callers
    // rely on that.
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

}  // namespace

std::string AndroidDeviceInfo::GetVersionName() {
    return std::string(Host::BuildVersion());
}

std::string AndroidDeviceInfo::GetDeviceName() {
    std::string name = "Linux desktop";
    const std::string machine = Host::SystemInfo::Current().machine;
    // A machine name that is empty or holds any other character is left out, so the result stays
    // plain ASCII.
    if (AllOf(machine, [](char c) { return Host::IsAsciiLetter(c) || Host::IsAsciiDigit(c) || c == '_'; }))
        name += " (" + machine + ")";
    return name;
}

std::optional<std::string> AndroidDeviceInfo::GetCountryCode() {
    return CountryFromEnvironment(Host::ProcessEnvironment);
}

std::optional<std::string> AndroidDeviceInfo::CountryFromEnvironment(const Host::Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = environment(variable);
        // The first variable that is not empty decides, even if it names no territory: LC_ALL=C
        // with LANG=en_GB gives nothing.
        if (value && !value->empty()) return CountryFromLocale(*value);
    }
    return std::nullopt;
}

std::optional<std::string> AndroidDeviceInfo::CountryFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto separator = locale.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    const std::string_view language = locale.substr(0, separator);
    const std::string_view territory = locale.substr(separator + 1);
    // Two or three letters are required, so "C_GB" gives nothing.
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, Host::IsAsciiLetter))
        return std::nullopt;
    const bool letters = territory.size() == 2 && AllOf(territory, Host::IsAsciiLetter);
    const bool region = territory.size() == 3 && AllOf(territory, Host::IsAsciiDigit);
    if (!letters && !region) return std::nullopt;
    std::string country(territory);
    for (char& c : country) {
        // Plain arithmetic, independent of the C locale; "en_gb" gives "GB", and digits pass
        // unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return country;
}

}  // namespace Quillane::Player::DramaApp
