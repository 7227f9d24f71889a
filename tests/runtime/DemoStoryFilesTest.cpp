/*
 * Reads the packed demo story through the binary deserializer and checks that it arrives without a
 * warning. The drama is read first, because its episode lists the chapter paths that the two later
 * reads follow. The three reads share one set of options, so their warnings gather in a single
 * list that is judged at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinarySerializer.h"
#include "runtime/Chapter.h"
#include "runtime/DramaData.h"
#include "runtime/RuntimeRecords.h"

namespace Quillane::Player {
namespace {

// A file that cannot be opened gives an empty vector and no error here; the checks on the
// deserialized object have to notice it.
std::vector<std::uint8_t> ReadDemoFile(const std::string& name) {
    std::ifstream in(std::string(QUILLANE_DEMO_STORY_DIR) + "/" + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The demo's JSON sources must name real classes and members: a typo would only show
// as a warning while the story silently loses a field.
TEST(DemoStoryFilesTest, PackedFilesLoadWithoutWarnings) {
    std::vector<std::string> warnings;
    BinaryReadOptions options;
    options.onWarning = [&](const std::string& text) { warnings.push_back(text); };

    const auto drama = BinarySerializer::Deserialize<Drama::DramaData>(ReadDemoFile("drama.bin"),
                                                                       RuntimeRecords(), &options);
    ASSERT_NE(drama, nullptr);
    // The sizes are asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(drama->episodes.size(), 1u);
    ASSERT_EQ(drama->episodes[0]->chapters.size(), 2u);
    const std::string chapterPath = drama->episodes[0]->chapters[0]->path;

    const auto chapter =
        BinarySerializer::Deserialize<Chapter>(ReadDemoFile(chapterPath), RuntimeRecords(), &options);
    ASSERT_NE(chapter, nullptr);
    EXPECT_GE(chapter->states.size(), 2u);
    for (const auto& state : chapter->states) {
        ASSERT_NE(state, nullptr);
        for (const auto& command : state->commands) EXPECT_NE(command, nullptr) << state->id;
    }
    const auto& second = drama->episodes[0]->chapters[1];
    const auto next =
        BinarySerializer::Deserialize<Chapter>(ReadDemoFile(second->path), RuntimeRecords(), &options);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, second->id);
    for (const auto& state : next->states) {
        ASSERT_NE(state, nullptr);
        for (const auto& command : state->commands) EXPECT_NE(command, nullptr) << state->id;
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace Quillane::Player
