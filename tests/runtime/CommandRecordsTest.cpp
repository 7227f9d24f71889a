/*
 * The member descriptions of command classes are tested here without any file: their order,
 * whether they are fields or properties, and whether reading through them reaches the right
 * storage. MemberText shows a member as text with its kind in front, and ScriptedSource plays the
 * part of the stored data, handing a member's read function the tag and value pushed beforehand.
 * Two further tests cover the repair of old transition commands and the separate colour objects of
 * each Rythm. The orders matter because the type table of a stored file lists its members in them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/binary/BinaryTag.h"
#include "runtime/Command.h"
#include "runtime/RuntimeRecords.h"
#include "runtime/commands/AudioCommands.h"
#include "runtime/commands/QteCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"
#include "tests/runtime/RecordProbe.h"

namespace Quillane::Player {
namespace {

using Commands::Scene2D::ObjectTransition;
using Testing::MemberText;
using Testing::ScriptedSource;

// Joins the names with commas in the order given and marks properties with '()', so one string
// comparison checks order, completeness and kind.
std::string Names(const std::vector<const MemberInfo*>& members) {
    std::string text;
    for (const MemberInfo* member : members)
        text += (text.empty() ? "" : ",") + member->name + (member->isProperty ? "()" : "");
    return text;
}

// prePass chooses which of the type's two member orders the row describes.
struct OrderRow {
    const char* fullName;
    bool prePass;
    const char* members;  // properties marked "()"
};

TEST(CommandRecordsTest, StoredAndPrePassMemberOrders) {
    // In stored order the fields come first by name and the properties follow by name, so
    // purchaseID() stands after startTime. The pre-pass order isn't sorted: there id and startTime
    // follow the other fields, and text() precedes purchaseID(). PremiumChoice has the same stored
    // list as Choice, so it adds no stored member.
    const std::vector<OrderRow> rows = {
        {"Quillane.Player.Commands.Scene2D.MoveCameraIDS", false,
         "anchor,easing,id,scale,startTime,targetID,time"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraIDS", true,
         "scale,targetID,anchor,time,easing,id,startTime"},
        {"Quillane.Player.Commands.UI.Choice", false, "condition,id,nextID,startTime,purchaseID(),text()"},
        {"Quillane.Player.Commands.UI.PremiumChoice", false,
         "condition,id,nextID,startTime,purchaseID(),text()"},
        {"Quillane.Player.Commands.UI.Choice", true, "condition,nextID,id,startTime,text(),purchaseID()"},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(std::string(row.fullName) + (row.prePass ? " pre-pass" : " stored"));
        const TypeInfo* type = RuntimeRecords().Find(row.fullName);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(Names(row.prePass ? type->PrePassMembers() : type->StoredMembers()), row.members);
    }
}

TEST(CommandRecordsTest, ChoicePropertiesReachTheirPrivateStorage) {
    auto choice = std::make_shared<Commands::UI::PremiumChoice>();
    choice->SetText("Run");
    choice->SetPurchaseID("choice_1_0_0");
    EXPECT_EQ(MemberText(*choice, "text"), "string:Run");
    EXPECT_EQ(MemberText(*choice, "purchaseID"), "string:choice_1_0_0");

    ScriptedSource source;
    // The tag is pushed ahead of its value, matching how a stored value announces its kind before
    // its content.
    source.PushTag(TagString);
    source.PushString("Hide");
    const MemberInfo* text = choice->GetType().FindMember("text");
    ASSERT_NE(text, nullptr);
    // The MemberInfo is passed to its own read function along with the object and the source.
    // Reading 'text' must change the text alone, so the purchase id set above has to remain.
    text->read(*choice, source, *text);
    EXPECT_EQ(choice->text(), "Hide");
    EXPECT_EQ(choice->purchaseID(), "choice_1_0_0");
}

// A transition's type and direction before the fix, and what they must be after it.
struct LegacyRow {
    ObjectTransition::Type type;
    bool outTransition;
    ObjectTransition::Type fixedType;
    bool fixedOut;
};

TEST(CommandRecordsTest, LegacyFixBringsOldTransitionTypesUpToDate) {
    using Type = ObjectTransition::Type;
    // FadeOut sets the direction, while FadeIn becomes Fade and keeps the flag it had: true stays
    // true. Blur is no old form and passes through unchanged.
    const std::vector<LegacyRow> rows = {
        {Type::FadeOut, false, Type::Fade, true},
        {Type::FadeIn, true, Type::Fade, true},
        {Type::Blur, false, Type::Blur, false},
    };
    for (const LegacyRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        auto transition = std::make_shared<ObjectTransition>();
        // Set to recognisable values to show that the fix touches nothing but type and direction.
        transition->objectID = "girl";
        transition->time = 0.5f;
        transition->type = row.type;
        transition->outTransition = row.outTransition;
        // As the preprocessor does: the fixed command takes the entry's place.
        std::vector<std::shared_ptr<Command>> commands = {transition};
        auto* legacy = dynamic_cast<LegacyCommand*>(commands[0].get());
        ASSERT_NE(legacy, nullptr);
        commands[0] = legacy->LegacyFix();

        // LegacyFix hands back the same object, so other holders of the transition see the
        // repaired values as well.
        EXPECT_EQ(commands[0], transition);
        EXPECT_EQ(transition->type, row.fixedType);
        EXPECT_EQ(transition->outTransition, row.fixedOut);
        EXPECT_EQ(transition->objectID, "girl");
        EXPECT_EQ(transition->time, 0.5f);
    }
}

TEST(CommandRecordsTest, StopAllCommandsCarryTheNameOfTheirBase) {
    // Held by their base class so that the name can be read as PlayCommand's own field. The lookup
    // still starts from the derived type, which must list the inherited member, and the value must
    // arrive in the base's storage.
    const std::vector<std::shared_ptr<Commands::Audio::PlayCommand>> commands = {
        std::make_shared<Commands::Audio::StopAllSFX>(),
        std::make_shared<Commands::Audio::StopAllVoices>(),
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command->GetType().FullName());
        const MemberInfo* name = command->GetType().FindMember("name");
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->isProperty);

        ScriptedSource source;
        source.PushTag(TagString);
        source.PushString("rain");
        name->read(*command, source, *name);
        EXPECT_EQ(command->name, "rain");
        EXPECT_EQ(MemberText(*command, "name"), "string:rain");
    }
}

TEST(CommandRecordsTest, EachRythmHasItsOwnThreeColours) {
    const Commands::QTE::Rythm first;
    const Commands::QTE::Rythm second;
    const std::vector<const Commands::QTE::Rythm::Color*> colours = {
        first.frameColor.get(),  first.framePassColor.get(),  first.frameFailColor.get(),
        second.frameColor.get(), second.framePassColor.get(), second.frameFailColor.get(),
    };
    // Each pair is compared once, 15 pairs for the six colours. This covers sharing within one
    // Rythm as well as between two, where changing one colour would change another.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        ASSERT_NE(colours[i], nullptr);
        for (std::size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i], colours[j]);
    }
}

}  // namespace
}  // namespace Quillane::Player
