// Libraries opened at run time, and what the system says of itself.

#include "host/SharedLibrary.h"
#include "host/SystemInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Quillane::Host {
namespace {

TEST(SharedLibraryTest, OpensLibrariesAndFindsTheirSymbols) {
    struct Case {
        const char* library;
        const char* symbol;
        bool opens;
        bool found;
    };
    const Case cases[] = {
        {"libc.so.6", "strlen", true, true},
        {"libc.so.6", "quillane_no_such_function", true, false},
        {"libquillane-absent.so.1", "strlen", false, false},
        {"", "strlen", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + " " + c.symbol);
        std::string error;
        const std::optional<SharedLibrary> library = SharedLibrary::Open(c.library, error);
        ASSERT_EQ(library.has_value(), c.opens);
        EXPECT_EQ(error.empty(), c.opens) << error;
        if (!library) continue;
        void* symbol = library->Symbol(c.symbol, error);
        EXPECT_EQ(symbol != nullptr, c.found);
        EXPECT_EQ(error.empty(), c.found) << error;
    }
}

TEST(SharedLibraryTest, TheSymbolIsTheLibrarysAndAMovedFromLibraryHasNone) {
    std::string error;
    std::optional<SharedLibrary> library = SharedLibrary::Open("libc.so.6", error);
    ASSERT_TRUE(library) << error;
    auto* length = reinterpret_cast<std::size_t (*)(const char*)>(library->Symbol("strlen", error));
    ASSERT_NE(length, nullptr) << error;
    EXPECT_EQ(length("lamp"), 4u);

    // An empty handle would mean every loaded library to the loader.
    SharedLibrary moved = std::move(*library);
    EXPECT_NE(moved.Symbol("strlen", error), nullptr);
    EXPECT_EQ(library->Symbol("strlen", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SystemInfoTest, NamesTheKernelAndTheMachine) {
    const SystemInfo system = SystemInfo::Current();
    EXPECT_EQ(system.name, "Linux");
    EXPECT_FALSE(system.release.empty());
    EXPECT_FALSE(system.machine.empty());
}

}  // namespace
}  // namespace Quillane::Host
