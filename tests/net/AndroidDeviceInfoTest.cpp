#include "net/AndroidDeviceInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include <unistd.h>

namespace Quillane::Player::DramaApp {
namespace {

TEST(AndroidDeviceInfoTest, CountryComesFromTheLocaleTerritory) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"en_GB.UTF-8", "GB"},       {"en_US", "US"},
        {"de_DE@euro", "DE"},        {"fr_ca.ISO-8859-1", "CA"},
        {"es_419.UTF-8", "419"},     {"ast_ES.UTF-8", "ES"},
        {"sr_RS.UTF-8@latin", "RS"}, {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},   {"POSIX", std::nullopt},
        {"en", std::nullopt},        {"", std::nullopt},
        {"en_", std::nullopt},       {"en_G", std::nullopt},
        {"en_GBR", std::nullopt},    {"en_G1", std::nullopt},
        {"_GB", std::nullopt},       {"e1_GB", std::nullopt},
        {"en_GB_x", std::nullopt},   {"../../etc_GB", std::nullopt},
    };
    for (const auto& [locale, country] : cases) {
        EXPECT_EQ(AndroidDeviceInfo::CountryFromLocale(locale), country) << locale;
    }
}

TEST(AndroidDeviceInfoTest, LocaleVariablesArePickedInPrecedenceOrder) {
    using Variables = std::map<std::string, std::string>;
    const std::pair<Variables, std::optional<std::string>> cases[] = {
        {{{"LANG", "en_GB.UTF-8"}}, "GB"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "FR"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "JP"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", ""}}, "GB"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "C"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [variables, country] : cases) {
        const Host::Environment environment = [&](std::string_view name) -> std::optional<std::string> {
            const auto found = variables.find(std::string(name));
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(AndroidDeviceInfo::CountryFromEnvironment(environment), country);
    }
}

TEST(AndroidDeviceInfoTest, DeviceNameSaysTheMachineKindAndNotTheHostName) {
    const std::string name = AndroidDeviceInfo::GetDeviceName();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(Linux desktop( \([A-Za-z0-9_]+\))?)"))) << name;
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    if (std::string_view(host).size() > 2) {
        EXPECT_EQ(name.find(host), std::string::npos);
    }
}

TEST(AndroidDeviceInfoTest, VersionNameIsTheBuildsVersion) {
    EXPECT_TRUE(std::regex_match(AndroidDeviceInfo::GetVersionName(), std::regex(R"(\d+\.\d+\.\d+)")));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
