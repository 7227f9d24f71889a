#include "host/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

TEST(LogTest, DropsMessagesBelowTheThreshold) {
    std::vector<std::string> seen;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        seen.push_back(std::string(Log::LevelName(level)) + ":" + std::string(text));
    });
    Log::SetThreshold(LogLevel::Warning);
    Log::Debug("a");
    Log::Info("b");
    Log::Warning("c");
    Log::Error("d");
    Log::SetThreshold(LogLevel::Info);
    Log::SetSink({});
    EXPECT_EQ(seen, (std::vector<std::string>{"warning:c", "error:d"}));
}

}  // namespace
}  // namespace Quillane::Host
