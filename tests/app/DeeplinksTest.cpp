/*
 * Checks how the install referrer is found: from a deep link if one carried it, otherwise from the
 * installed native source. The state lives in the current host context, so a new ScopedContext
 * starts blank and needs its own InstallNative. ParseLink stores a referrer or leaves the earlier
 * one alone, and GetReferrer asks the native source only while the stored value is empty.
 */
#include "app/Deeplinks.h"

#include "host/ScopedContext.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Quillane::Player::DramaApp {
namespace {

// Counts into a variable of the fixture, because ownership of the object passes to Deeplinks and
// the test could not ask it afterwards.
class CountingReferrer : public IInstallReferrer {
public:
    CountingReferrer(std::optional<std::string> answer, int& calls)
        : answer_(std::move(answer)), calls_(calls) {}
    std::optional<std::string> GetReferrer() override {
        ++calls_;
        return answer_;
    }

private:
    std::optional<std::string> answer_;
    int& calls_;
};

class DeeplinksTest : public ::testing::Test {
protected:
    void InstallNative(std::optional<std::string> answer) {
        Deeplinks::InstallInstallReferrer(std::make_unique<CountingReferrer>(std::move(answer), nativeCalls));
    }

    Host::ScopedContext scoped;
    int nativeCalls = 0;
};

TEST_F(DeeplinksTest, LinksSetTheReferrerOnlyWhenTheyAreReferrerLinks) {
    struct Row {
        const char* link;
        const char* referrer;  // what GetReferrer gives after the link; the native answer is "store"
        bool logsError;
    };
    // "store" in the second column means the link set nothing. Escapes are decoded once ("100%25"
    // gives "100%") and an invalid one stays as written ("%zz"). A repeated name, a text that is
    // no link and a value decoding to a line break are refused with an error, while a link for
    // something else or an empty one is passed over silently.
    const Row rows[] = {
        {"quillane://referrer?referrer=a%20b", "a b", false},
        {"quillane://referrer?x=1&referrer=abc&y", "abc", false},
        {"quillane://referrer/path?referrer=p#frag", "p", false},
        {"quillane://other?referrer=abc", "store", false},
        {"quillane://referrer?ref=abc", "store", false},
        {"quillane://referrer", "store", false},
        {"", "store", false},
        {"quillane://referrer?referrer=a&referrer=b", "store", true},
        {"not a link", "store", true},
        {"quillane://referrer?referrer=a%0D%0AX-Injected:%201", "store", true},
        {"quillane://referrer?referrer=100%25", "100%", false},
        {"quillane://referrer?referrer=%zz", "%zz", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        // Without a new context the referrer of one row would answer for the next.
        Host::ScopedContext fresh;
        InstallNative("store");
        Testing::LogCapture log;
        Deeplinks::ParseLink(row.link);
        EXPECT_EQ(Deeplinks::GetReferrer(), row.referrer);
        EXPECT_EQ(!log.Texts(Host::LogLevel::Error).empty(), row.logsError);
    }
}

TEST_F(DeeplinksTest, AReferrerFromALinkIsUsedWithoutAskingTheStore) {
    InstallNative("store");
    Deeplinks::ParseLink("quillane://referrer?referrer=campaign%20one");
    EXPECT_EQ(Deeplinks::GetReferrer(), "campaign one");
    EXPECT_EQ(nativeCalls, 0);
}

TEST_F(DeeplinksTest, ARepeatedNameKeepsTheEarlierReferrer) {
    Deeplinks::ParseLink("quillane://referrer?referrer=first");
    Testing::LogCapture log;
    Deeplinks::ParseLink("quillane://referrer?referrer=a&referrer=b");
    EXPECT_EQ(Deeplinks::GetReferrer(), "first");
    ASSERT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(Host::LogLevel::Error)[0],
              "Error parsing deeplink: quillane://referrer?referrer=a&referrer=b");
}

TEST_F(DeeplinksTest, WithoutALinkTheStoreAnswersOrTheReferrerIsEmpty) {
    InstallNative(std::nullopt);
    EXPECT_EQ(Deeplinks::GetReferrer(), "");
    EXPECT_EQ(Deeplinks::GetReferrer(), "");
    EXPECT_EQ(nativeCalls, 2);  // asked again while the value stays empty

    Host::ScopedContext fresh;
    InstallNative("utm_source=shop");
    EXPECT_EQ(Deeplinks::GetReferrer(), "utm_source=shop");
    EXPECT_EQ(Deeplinks::GetReferrer(), "utm_source=shop");
    // Two calls from the first context plus one from this: a value that is not empty is kept, so
    // the second GetReferrer did not ask again.
    EXPECT_EQ(nativeCalls, 3);
}

TEST_F(DeeplinksTest, TheReferrerIsAHeaderValue) {
    // The rule against line breaks holds for the native answer too, not just for links; the value
    // is dropped whole rather than cut.
    InstallNative("bad\r\nX-Other: 1");
    EXPECT_EQ(Deeplinks::GetReferrer(), "");

    Host::ScopedContext fresh;
    // 300 bytes exceed the limit, so the value is shortened to kMaxReferrerBytes instead of being
    // refused.
    Deeplinks::ParseLink("quillane://referrer?referrer=" + std::string(300, 'r'));
    EXPECT_EQ(Deeplinks::GetReferrer(), std::string(Deeplinks::kMaxReferrerBytes, 'r'));

    Host::ScopedContext another;
    // Cut at a character boundary: 255 bytes of 'r' then a two-byte letter.
    Deeplinks::ParseLink("quillane://referrer?referrer=" + std::string(255, 'r') + "%C3%A9");
    EXPECT_EQ(Deeplinks::GetReferrer(), std::string(255, 'r'));
}

// InitSocialSdk both initializes the SDK and passes its deferred link through the same parsing as
// any other.
TEST_F(DeeplinksTest, TheDeferredLinkOfTheCommandLineSetsTheReferrer) {
    CommandLineSocialSdk sdk("quillane://referrer?referrer=abc");
    Deeplinks::InitSocialSdk(sdk);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(Deeplinks::GetReferrer(), "abc");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
