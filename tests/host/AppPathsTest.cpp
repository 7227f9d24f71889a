/*
 * Feeds AppPaths::FromEnvironment hand-made environments and compares the data and cache folders
 * it returns. One test walks a table of XDG and HOME combinations with exact paths. The other
 * gives an unusable HOME and, since the account running it is unknown, checks just the shape of
 * the result.
 */
#include "host/AppPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Quillane::Host {
namespace {

// The lambda owns its copy of the map, so the result can outlive the argument. An absent name
// gives nullopt while a name set to "" gives an empty string, which lets the table tell unset from
// empty.
Environment EnvironmentOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(AppPathsTest, FollowsTheXdgFoldersWithTheirFallbacks) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        const char* data;
        const char* cache;
    };
    // Each folder is settled on its own: an absolute XDG value gets "/quillane" appended, while an
    // unset, empty or relative one falls back to a path below HOME. With HOME "/h" and
    // XDG_DATA_HOME "data", the data folder is "/h/.local/share/quillane".
    const Case cases[] = {
        {"home only",
         {{"HOME", "/home/reader"}},
         "/home/reader/.local/share/quillane",
         "/home/reader/.cache/quillane"},
        {"both XDG folders",
         {{"HOME", "/home/reader"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/fast/cache"}},
         "/data/quillane",
         "/fast/cache/quillane"},
        {"empty XDG values",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}},
         "/h/.local/share/quillane",
         "/h/.cache/quillane"},
        {"relative XDG values are ignored",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "./cache"}},
         "/h/.local/share/quillane",
         "/h/.cache/quillane"},
        {"XDG folders need no home",
         {{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}},
         "/d/quillane",
         "/c/quillane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppPaths paths = AppPaths::FromEnvironment(EnvironmentOf(c.environment));
        EXPECT_EQ(paths.dataFolder, std::filesystem::path(c.data));
        EXPECT_EQ(paths.cacheFolder, std::filesystem::path(c.cache));
    }
}

TEST(AppPathsTest, WithoutAUsableHomeFallsBackToTheAccountsHome) {
    // The test runs under some account; whatever its home is, the folders sit below it.
    const AppPaths paths = AppPaths::FromEnvironment(EnvironmentOf({{"HOME", "relative/home"}}));
    // An absolute path proves that "relative/home" was not used as the base.
    EXPECT_TRUE(paths.dataFolder.is_absolute());
    EXPECT_EQ(paths.dataFolder.filename(), "quillane");
    EXPECT_EQ(paths.dataFolder.parent_path().filename(), "share");
    EXPECT_EQ(paths.cacheFolder.parent_path().filename(), ".cache");
}

}  // namespace
}  // namespace Quillane::Host
