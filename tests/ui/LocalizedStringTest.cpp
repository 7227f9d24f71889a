/*
 * Covers the translation table, the labels bound to it and the text helpers. Registering a label
 * binds it to the key it holds as its text, and each new table then rewrites the bound labels. A
 * binding ends when an ancestor or the label itself is unregistered, or when the label is
 * destroyed.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/ui/Label.h"
#include "ui/LocalizedString.h"
#include "ui/TextUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::UI {
namespace {

class LocalizedStringTest : public ::testing::Test {
protected:
    // The text serves as object name, label text and, once registered, translation key. A parent
    // places the label in that object's subtree.
    Host::Label& MakeLabel(const std::string& text, Host::GameObject* parent = nullptr) {
        Host::GameObject& object = host.CreateObject(text, parent);
        Host::Label& label = object.AddComponent<Host::Label>();
        label.SetText(text);
        return label;
    }

    // Declared before the host so that it exists when the host is built and is destroyed after it.
    Host::ScopedContext context;
    Host::Host host;
};

TEST_F(LocalizedStringTest, TranslateAndHasKey) {
    struct Case {
        const char* name;
        std::optional<LocalizedString::Table> table;
        std::optional<std::string> key;
        std::string translated;
        bool hasKey;
    };
    // Having a key and having a text differ: an entry without text counts as present but
    // translates to its own key, while an empty string is a real translation and is returned as it
    // is.
    const std::vector<Case> cases = {
        {"no table: the key", std::nullopt, "A", "A", false},
        {"no key: empty", LocalizedString::Table{{"A", "x"}}, std::nullopt, "", false},
        {"the table's text", LocalizedString::Table{{"A", "x"}}, "A", "x", true},
        {"missing key: the key", LocalizedString::Table{{"A", "x"}}, "B", "B", false},
        {"a none text: the key", LocalizedString::Table{{"A", std::nullopt}}, "A", "A", true},
        {"an empty text counts", LocalizedString::Table{{"A", ""}}, "A", "", true},
    };
    for (const Case& c : cases) {
        if (c.table)
            LocalizedString::SetLanguageTable(*c.table);
        else
            LocalizedString::ClearLanguageTable();
        EXPECT_EQ(LocalizedString::Translate(c.key), c.translated) << c.name;
        // HasKey takes a plain string, so the case without a key can't ask it.
        if (c.key) {
            EXPECT_EQ(LocalizedString::HasKey(*c.key), c.hasKey) << c.name;
        }
    }
}

TEST_F(LocalizedStringTest, BoundLabelsFollowEachNewTableByTheirKey) {
    Host::Label& label = MakeLabel("SETTING_NAME");
    LocalizedString::Register(&label);
    EXPECT_EQ(label.GetText(), "SETTING_NAME");
    LocalizedString::SetLanguageTable({{"SETTING_NAME", "Name"}});
    EXPECT_EQ(label.GetText(), "Name");
    // This table has no entry for "Name", so the label can only change if the binding kept the
    // original key and not the text on display.
    LocalizedString::SetLanguageTable({{"SETTING_NAME", "Nom"}});
    EXPECT_EQ(label.GetText(), "Nom");
}

TEST_F(LocalizedStringTest, UnregisterTakesTheWholeSubtreeAndLeavesSiblings) {
    Host::Label& window = MakeLabel("A");
    Host::Label& inside = MakeLabel("B", &window.Object());
    Host::Label& deeper = MakeLabel("C", &inside.Object());
    Host::Label& sibling = MakeLabel("D");
    for (Host::Label* label : {&window, &inside, &deeper, &sibling}) LocalizedString::Register(label);
    LocalizedString::Unregister(&window.Object());
    EXPECT_EQ(LocalizedString::BindingCount(), 1u);
    LocalizedString::SetLanguageTable({{"B", "b"}, {"D", "d"}});
    // The table does have a text for "B"; the label keeps its key because its binding went with
    // the window above it.
    EXPECT_EQ(inside.GetText(), "B");
    EXPECT_EQ(sibling.GetText(), "d");
}

TEST_F(LocalizedStringTest, ADestroyedLabelDropsItsBinding) {
    Host::Label& label = MakeLabel("KEY");
    LocalizedString::Register(&label);
    label.Object().Destroy();
    host.RunFrame();
    EXPECT_EQ(LocalizedString::BindingCount(), 0u);
    // Must not write to the destroyed label.
    LocalizedString::SetLanguageTable({{"KEY", "text"}});
}

TEST(TextUtilTest, FormatPutsOnlyNumberedArguments) {
    struct Case {
        std::string text;
        std::string formatted;
    };
    // Two arguments make {0} and {1} valid; {2} is left as typed. Doubled braces are no escape: in
    // "{{0}}" the inner {0} becomes 5 and the outer pair stays.
    const std::vector<std::string> args = {"5", "x"};
    for (const Case& c : {Case{"{0} rubies", "5 rubies"}, Case{"{1}{0}", "x5"},
                          Case{"{2} missing", "{2} missing"}, Case{"a stray {", "a stray {"},
                          Case{"{{0}}", "{5}"}, Case{"{a}", "{a}"}, Case{"}{", "}{"}, Case{"{0", "{0"}})
        EXPECT_EQ(TextUtil::Format(c.text, args), c.formatted) << c.text;
    // Each space becomes U+00A0, the bytes C2 A0. The expected literal is split because the digits
    // of "200" would otherwise be read as part of the hex escape.
    EXPECT_EQ(TextUtil::NonBreaking("1 200 rubies"),
              "1\xC2\xA0"
              "200\xC2\xA0rubies");
}

}  // namespace
}  // namespace Quillane::Player::UI
