// Replies whose decoded records would take far more memory than the reply's size: a list
// of nils or of empty maps costs a whole record for each byte.
#include "net/api/StartupApi.h"
#include "tests/net/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace Quillane::Player::DramaApp {
namespace {

using Testing::Hex;
using Testing::MsgpackOf;

const std::string kOverBudget =
    "Error: unable to decode server response: the decoded reply would take more than";

void Append(WireBytes& bytes, const std::string& hex) {
    const WireBytes more = Hex(hex);
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void AppendArray32(WireBytes& bytes, std::uint32_t count) {
    bytes.push_back(0xdd);
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(count >> shift));
}

// {"020004": {"dmd_list": [<count> times <element>]}}: the catalogue of dramas.
WireBytes Catalogue(std::uint32_t count, const std::string& elementHex) {
    WireBytes bytes = Hex("81 a6 303230303034 81 a8 646d645f6c697374");
    AppendArray32(bytes, count);
    const WireBytes element = Hex(elementHex);
    for (std::uint32_t i = 0; i < count; ++i) bytes.insert(bytes.end(), element.begin(), element.end());
    return bytes;
}

// About 1 MB of dramas whose episode lists are nils only: each list alone fits, together
// they do not.
WireBytes DramasOfNilEpisodes() {
    constexpr std::uint32_t dramas = 9000;
    WireBytes bytes = Hex("81 a6 303230303034 81 a8 646d645f6c697374");
    AppendArray32(bytes, dramas);
    for (std::uint32_t i = 0; i < dramas; ++i) {
        Append(bytes, "81 ac 657069736f64655f6c697374 dc 0070");  // {"episode_list": [112 nils]}
        bytes.insert(bytes.end(), 112, 0xc0);
    }
    return bytes;
}

std::string FailureText(const WireBytes& bytes) {
    std::string text;
    if (WireDecoder::DecodeReply<StartupResponse>(bytes, text)) return "decoded";
    return text;
}

TEST(WireBudgetTest, RepliesThatWouldTakeFarMoreThanTheirSizeFail) {
    struct Case {
        const char* name;
        WireBytes bytes;
    };
    const Case cases[] = {
        {"a megabyte of nil dramas", Catalogue(1u << 20, "c0")},
        {"a megabyte of empty dramas", Catalogue(1u << 20, "80")},
        {"dramas of nil episodes", DramasOfNilEpisodes()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureText(c.bytes).rfind(kOverBudget, 0), 0u) << c.name << ": " << FailureText(c.bytes);
    }
}

TEST(WireBudgetTest, SparseRecordsOfARealReplyStillDecode) {
    std::string json = R"({"020004":{"dmd_list":[)";
    for (int i = 0; i < 30000; ++i)
        json += (i ? "," : "") + std::string(R"({"drama_id":)") + std::to_string(i) + "}";
    json += "]}}";
    const WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(MsgpackOf(json));
    ASSERT_TRUE(decoded.ok) << decoded.message;
    ASSERT_EQ(decoded.record->catalogue->dmdList->size(), 30000u);
    EXPECT_EQ((*decoded.record->catalogue->dmdList)[29999]->dramaId, 29999);
}

// The address space the process has mapped, from /proc.
std::uint64_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// In a child: limited to 160 MB more than it has mapped, each reply must fail with the
// budget's text, not for want of memory.
[[noreturn]] void DecodeEachWithinALimit(const std::vector<WireBytes>& replies) {
    const rlimit limit{MappedBytes() + (160u << 20), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
    for (const WireBytes& bytes : replies) {
        const std::string text = FailureText(bytes);
        if (text.rfind(kOverBudget, 0) != 0) {
            std::fprintf(stderr, "%s\n", text.c_str());
            std::_Exit(1);
        }
    }
    std::_Exit(0);
}

// The decoder gives up before the memory is spent.
TEST(WireBudgetTest, AMegabyteOfNilsStaysWithinAFewTensOfMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator needs address space of its own";
#endif
    const std::vector<WireBytes> replies = {Catalogue(1u << 20, "c0"), DramasOfNilEpisodes()};
    EXPECT_EXIT(DecodeEachWithinALimit(replies), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
