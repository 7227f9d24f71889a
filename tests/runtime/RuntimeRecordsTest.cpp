/*
 * Checks the record classes that RuntimeRecords registers against tables written out by hand:
 * names, bases, members and the defaults that constructors set. The tests walk a table or the
 * registry, and those that look at values create an instance of each concrete class. Values are
 * compared as the text MemberText gives, so one comparison serves all kinds of members. A newly
 * registered class needs a Catalogue row, one that does not derive from Command also needs its
 * name in the notCommands set, and a default other than zero needs a Defaults row.
 */
#include "runtime/RuntimeRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/binary/BinaryTag.h"
#include "resources/binary/ValueType.h"
#include "tests/runtime/RecordProbe.h"
#include "tests/runtime/RecordSamples.h"

namespace Quillane::Player {
namespace {

using Testing::MemberText;
using Testing::SampleWriter;

// One expected registration, compared field by field with the TypeInfo found under fullName. The
// text fields are plain C strings, but each is compared with a std::string, so the contents count
// and not the addresses.
struct ClassRow {
    // Serves as the key for Find and also as the text FullName must return, so a class registered
    // under one name and reporting another fails.
    const char* fullName;
    // Having derived classes does not make a class abstract: Choice and TransitionCommand are
    // bases of other rows and still false here.
    bool isAbstract;
    // The direct base only. MoveCameraIDS names MoveCameraID, whose own row names MoveCamera,
    // whose row names Command, so a chain is checked link by link.
    const char* base;        // "" for a class without a record base
    // Separated by commas without spaces, just as Joined builds it. Inherited members are left
    // out: MoveCameraIDS lists only scale, while targetID and anchor stand in the row of its base,
    // MoveCameraID.
    const char* ownMembers;  // in declaration order
};

// The names are the stored format, so they are spelled out once here.
const std::vector<ClassRow>& Catalogue() {
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. The order of the rows carries no meaning, since each is looked up by name, but
    // a class may stand here only once: a duplicate would raise the row count above the number of
    // registered classes.
    static const std::vector<ClassRow> rows = {
        {"Quillane.Player.Command", true, "", "id,startTime"},
        {"Quillane.Player.MetaCommand", true, "Quillane.Player.Command", ""},
        {"Quillane.Player.BlockingCommand", true, "Quillane.Player.Command", ""},
        {"Quillane.Player.Chapter", false, "", "id,states"},
        {"Quillane.Player.Chapter+CommandState", false, "", "id,commands"},
        {"Quillane.Player.Drama.DramaData", false, "",
         "id,package,lang,defaultPlayerName,orientation,episodes"},
        {"Quillane.Player.Drama.DramaData+Episode", false, "", "id,name,thumbnail,chapters"},
        {"Quillane.Player.Drama.DramaData+Chapter", false, "", "id,path,modules,assets"},
        {"Quillane.Player.Commands.Jump", false, "Quillane.Player.Command", "nextID"},
        {"Quillane.Player.Commands.Expression", false, "Quillane.Player.Command", "expression"},
        {"Quillane.Player.Commands.Condition", false, "Quillane.Player.Command", "condition,nextID,elseID"},
        {"Quillane.Player.Commands.Content", false, "Quillane.Player.MetaCommand", "speaker,text"},
        {"Quillane.Player.Commands.UI.Text", false, "Quillane.Player.Command", "speaker,text,disableTyping"},
        {"Quillane.Player.Commands.UI.HideText", false, "Quillane.Player.Command", ""},
        {"Quillane.Player.Commands.UI.WaitInput", false, "Quillane.Player.BlockingCommand", "nextID"},
        {"Quillane.Player.Commands.UI.Choice", false, "Quillane.Player.BlockingCommand",
         "condition,nextID,text,purchaseID"},
        {"Quillane.Player.Commands.UI.PremiumChoice", false, "Quillane.Player.Commands.UI.Choice", ""},
        {"Quillane.Player.Commands.UI.Popup", false, "Quillane.Player.BlockingCommand", "title,text"},
        {"Quillane.Player.Commands.UI.PopupYesNo", false, "Quillane.Player.BlockingCommand",
         "title,text,nextYesID,nextNoID"},
        {"Quillane.Player.Commands.UI.ChapterEnd", false, "Quillane.Player.BlockingCommand", ""},
        {"Quillane.Player.Commands.Audio.PlayCommand", true, "Quillane.Player.Command", "name"},
        {"Quillane.Player.Commands.Audio.PlayAmbient", false, "Quillane.Player.Commands.Audio.PlayCommand",
         "fadeTime"},
        {"Quillane.Player.Commands.Audio.PlayBGM", false, "Quillane.Player.Commands.Audio.PlayCommand",
         "fadeTime"},
        {"Quillane.Player.Commands.Audio.PlaySFX", false, "Quillane.Player.Commands.Audio.PlayCommand", ""},
        {"Quillane.Player.Commands.Audio.PlayVoice", false, "Quillane.Player.Commands.Audio.PlayCommand", ""},
        {"Quillane.Player.Commands.Audio.StopAllSFX", false, "Quillane.Player.Commands.Audio.PlayCommand",
         ""},
        {"Quillane.Player.Commands.Audio.StopAllVoices", false, "Quillane.Player.Commands.Audio.PlayCommand",
         ""},
        {"Quillane.Player.Commands.Audio.StopAmbient", false, "Quillane.Player.Command", "fadeTime"},
        {"Quillane.Player.Commands.Audio.StopBGM", false, "Quillane.Player.Command", "fadeTime"},
        {"Quillane.Player.Commands.QTE.Count", false, "Quillane.Player.BlockingCommand",
         "count,time,nextID,failID"},
        {"Quillane.Player.Commands.QTE.Rythm", false, "Quillane.Player.BlockingCommand",
         "speed,width,height,bkgImg,markX,markImg,frames,frameColor,framePassColor,frameFailColor,nextID,"
         "failID"},
        {"Quillane.Player.Commands.QTE.Rythm+Color", false, "", "r,g,b,a"},
        {"Quillane.Player.Commands.Experimental.TextBoxLeftMargin", false, "Quillane.Player.Command",
         "value"},
        {"Quillane.Player.Commands.Scene2D.AddObject", false, "Quillane.Player.Command",
         "objectID,descriptionID"},
        {"Quillane.Player.Commands.Scene2D.RemoveObject", false, "Quillane.Player.Command", "objectID"},
        {"Quillane.Player.Commands.Scene2D.MoveObject", true, "Quillane.Player.Command",
         "objectID,time,easing"},
        {"Quillane.Player.Commands.Scene2D.MoveObjectXY", false,
         "Quillane.Player.Commands.Scene2D.MoveObject", "x,y,scale"},
        {"Quillane.Player.Commands.Scene2D.MoveObjectID", false,
         "Quillane.Player.Commands.Scene2D.MoveObject", "targetID,anchor"},
        {"Quillane.Player.Commands.Scene2D.FollowObject", false, "Quillane.Player.Command",
         "objectID,targetID,anchor,time"},
        {"Quillane.Player.Commands.Scene2D.AnimateObject", false, "Quillane.Player.Command",
         "objectID,animation,time"},
        {"Quillane.Player.Commands.Scene2D.SetObjectVars", false, "Quillane.Player.Command",
         "objectID,variables"},
        {"Quillane.Player.Commands.Scene2D.SetObjectColor", false, "Quillane.Player.Command",
         "objectID,r,g,b,saturation,time"},
        {"Quillane.Player.Commands.Scene2D.FlipObject", false, "Quillane.Player.Command", "objectID"},
        {"Quillane.Player.Commands.Scene2D.PushObjectFront", false, "Quillane.Player.Command", "objectID"},
        {"Quillane.Player.Commands.Scene2D.ObjectTransition", false, "Quillane.Player.Command",
         "objectID,time,type,outTransition"},
        {"Quillane.Player.Commands.Scene2D.SetObjectClickable", false, "Quillane.Player.Command",
         "objectID,nextID"},
        {"Quillane.Player.Commands.Scene2D.MoveCamera", true, "Quillane.Player.Command", "time,easing"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraXY", false,
         "Quillane.Player.Commands.Scene2D.MoveCamera", "x,y,scale"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraID", false,
         "Quillane.Player.Commands.Scene2D.MoveCamera", "targetID,anchor"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraIDS", false,
         "Quillane.Player.Commands.Scene2D.MoveCameraID", "scale"},
        {"Quillane.Player.Commands.Scene2D.CameraFollow", false, "Quillane.Player.Command",
         "targetID,anchor,time"},
        {"Quillane.Player.Commands.Scene2D.ShakeCamera", false, "Quillane.Player.Command",
         "layers,amountX,amountY,time"},
        {"Quillane.Player.Commands.Scene2D.CameraColor", false, "Quillane.Player.Command",
         "layers,r,g,b,saturation,time"},
        {"Quillane.Player.Commands.Scene2D.Particles", false, "Quillane.Player.Command",
         "path,atlasPath,emitter,layer,x,y,scale,rotation"},
        {"Quillane.Player.Commands.Scene2D.Video", false, "Quillane.Player.Command", "path,layer"},
        {"Quillane.Player.Commands.SceneTransition.TransitionCommand", false, "Quillane.Player.Command",
         "time,easing"},
        {"Quillane.Player.Commands.SceneTransition.Fade", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", "r,g,b"},
        {"Quillane.Player.Commands.SceneTransition.Blend", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", ""},
        {"Quillane.Player.Commands.SceneTransition.Mask", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", "maskTexture,soft"},
        {"Quillane.Player.Commands.SceneTransition.PageCurl", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", ""},
        {"Quillane.Player.Commands.SceneTransition.WaterDrop", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", ""},
        {"Quillane.Player.Commands.SceneTransition.Zoom", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", ""},
        {"Quillane.Player.Commands.SceneTransition.Shader", false,
         "Quillane.Player.Commands.SceneTransition.TransitionCommand", "name"},
    };
    return rows;
}

// Keeps the order of the vector, so two swapped members are a mismatch just as a missing one is.
// For r, g, b and a the result is "r,g,b,a"; without members it is the empty string, which is how
// such rows are written in Catalogue.
std::string Joined(const std::vector<MemberInfo>& members) {
    std::string text;
    // The text is still empty only for the first name, so that one gets no comma and there is no
    // trailing comma to remove.
    for (const MemberInfo& member : members) text += (text.empty() ? "" : ",") + member.name;
    return text;
}

// Works from the table to the registry, so every row has to be found there and then agree in name,
// kind, base and members.
TEST(RuntimeRecordsTest, RegistersEveryClassWithItsNameBaseAndMembers) {
    const TypeRegistry& registry = RuntimeRecords();
    // The lookups below notice a listed class that is not registered; the equal counts notice the
    // opposite, a registered class without a row. As an EXPECT it lets the loop run on, which then
    // names any class that is missing.
    EXPECT_EQ(registry.All().size(), Catalogue().size());
    for (const ClassRow& row : Catalogue()) {
        SCOPED_TRACE(row.fullName);
        const TypeInfo* type = registry.Find(row.fullName);
        // An ASSERT, because the lines below use the pointer. It ends the whole test, so the rows
        // after a missing class are not checked in that run.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->FullName(), row.fullName);
        EXPECT_EQ(type->IsAbstract(), row.isAbstract);
        // A class without a base has a null Base(), which is turned into an empty string here to
        // match the "" in its row.
        EXPECT_EQ(type->Base() ? type->Base()->FullName() : std::string(), row.base);
        EXPECT_EQ(Joined(type->OwnMembers()), row.ownMembers);
        if (row.isAbstract) {
            // An abstract class is registered with its name and members, but Create gives null for
            // it. The tests below rely on this rule when they skip abstract classes before
            // creating anything.
            EXPECT_EQ(type->Create(), nullptr);
            continue;
        }
        // A new instance reports its own class, not a base's.
        const std::shared_ptr<Record> instance = type->Create();
        ASSERT_NE(instance, nullptr);
        // Compares addresses, so the instance must return the very TypeInfo the registry holds. If
        // PremiumChoice merely inherited GetType from Choice, it would return the TypeInfo of
        // Choice and fail here.
        EXPECT_EQ(&instance->GetType(), type);
    }
}

// Checks the whole ancestry, where the test above sees direct bases only: PremiumChoice reaches
// Command by way of Choice and BlockingCommand. Command itself is in the loop and not in the set,
// so IsA must also hold between a class and itself.
TEST(RuntimeRecordsTest, CommandClassesDeriveFromCommandAndTheOthersDoNot) {
    const TypeInfo& command = *RuntimeRecords().Find("Quillane.Player.Command");
    // Lists the exceptions, so a new class is expected to be a command until its name is added
    // here.
    const std::set<std::string> notCommands = {
        "Quillane.Player.Chapter",
        "Quillane.Player.Chapter+CommandState",
        "Quillane.Player.Drama.DramaData",
        "Quillane.Player.Drama.DramaData+Episode",
        "Quillane.Player.Drama.DramaData+Chapter",
        "Quillane.Player.Commands.QTE.Rythm+Color",
    };
    for (const TypeInfo* type : RuntimeRecords().All()) {
        SCOPED_TRACE(type->FullName());
        EXPECT_EQ(type->IsA(command), !notCommands.contains(type->FullName()));
    }
}

// The text of a newly made Rythm+Color: the class name, then the values in stored order without
// member names. It repeats the four Defaults rows of that class, so a changed colour default has
// to be changed in both places.
constexpr const char* kFreshColor =
    "object:Quillane.Player.Commands.QTE.Rythm+Color{ float:1 float:1 float:1 float:1 }";

// Member defaults other than zero, false and none.
struct DefaultRow {
    // The class that is created, which need not be the one declaring the member: the lookup uses
    // the name of the type under test.
    const char* fullName;
    const char* member;
    // Written as MemberText returns it, with the kind in front: float:1 for a number, and for an
    // enum its full type name followed by the number, as in ObjectTransition+Type=2.
    const char* text;
};

// A member without a row is expected to be zero. Dropping the row of a member that starts at 1
// therefore makes the constructor test fail, and so does a float:1 row for a member that starts at
// 0.
const std::vector<DefaultRow>& Defaults() {
    static const std::vector<DefaultRow> rows = {
        {"Quillane.Player.Commands.Scene2D.MoveObjectXY", "scale", "float:1"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraXY", "scale", "float:1"},
        {"Quillane.Player.Commands.Scene2D.MoveCameraIDS", "scale", "float:1"},
        {"Quillane.Player.Commands.Scene2D.Particles", "scale", "float:1"},
        {"Quillane.Player.Commands.Scene2D.SetObjectColor", "r", "float:1"},
        {"Quillane.Player.Commands.Scene2D.SetObjectColor", "g", "float:1"},
        {"Quillane.Player.Commands.Scene2D.SetObjectColor", "b", "float:1"},
        {"Quillane.Player.Commands.Scene2D.SetObjectColor", "saturation", "float:1"},
        {"Quillane.Player.Commands.Scene2D.CameraColor", "r", "float:1"},
        {"Quillane.Player.Commands.Scene2D.CameraColor", "g", "float:1"},
        {"Quillane.Player.Commands.Scene2D.CameraColor", "b", "float:1"},
        {"Quillane.Player.Commands.Scene2D.CameraColor", "saturation", "float:1"},
        {"Quillane.Player.Commands.Scene2D.ObjectTransition", "type",
         "enum:Quillane.Player.Commands.Scene2D.ObjectTransition+Type=2"},
        {"Quillane.Player.Commands.QTE.Rythm+Color", "r", "float:1"},
        {"Quillane.Player.Commands.QTE.Rythm+Color", "g", "float:1"},
        {"Quillane.Player.Commands.QTE.Rythm+Color", "b", "float:1"},
        {"Quillane.Player.Commands.QTE.Rythm+Color", "a", "float:1"},
        {"Quillane.Player.Commands.QTE.Rythm", "frameColor", kFreshColor},
        {"Quillane.Player.Commands.QTE.Rythm", "framePassColor", kFreshColor},
        {"Quillane.Player.Commands.QTE.Rythm", "frameFailColor", kFreshColor},
    };
    return rows;
}

// Says whether a text shows a zero value, in one of the four forms accepted here. A member whose
// unset value is rendered in another form needs a Defaults row or a new case here.
bool IsZeroText(const std::string& text) {
    if (text == "null" || text == "int:0" || text == "float:0") return true;
    // The middle of the text is the name of the enum type, so only the two ends are tested. The
    // equals sign belongs to the suffix to keep other numbers out: a text ending in "=10" does not
    // end in "=0".
    return text.starts_with("enum:") && text.ends_with("=0");
}

// Goes through the stored members of every concrete class and not just through the table, so a
// nonzero default that nobody listed is noticed too.
TEST(RuntimeRecordsTest, ConstructorsSetTheListedDefaultsAndZeroElsewhere) {
    // Keyed by class and member together, since the same member name can start differently in two
    // classes: r is 1 in SetObjectColor, but Fade has no row for its r, which must be 0.
    std::map<std::pair<std::string, std::string>, std::string> listed;
    for (const DefaultRow& row : Defaults()) listed[{row.fullName, row.member}] = row.text;

    for (const TypeInfo* type : RuntimeRecords().All()) {
        // Create gives null for these, and MemberText below needs a record to read from.
        if (type->IsAbstract()) continue;
        const std::shared_ptr<Record> instance = type->Create();
        for (const MemberInfo* member : type->StoredMembers()) {
            if (member->name == "id") continue;  // a fresh id, checked on its own
            SCOPED_TRACE(type->FullName() + "." + member->name);
            const std::string text = MemberText(*instance, member->name);
            const auto it = listed.find({type->FullName(), member->name});
            if (it == listed.end())
                EXPECT_TRUE(IsZeroText(text)) << text;
            else
                EXPECT_EQ(text, it->second);
        }
    }
    // Guards the table itself. A row with a misspelt class or member is never looked up by the
    // loop above, so here each row must name a registered class and a member that class has.
    for (const DefaultRow& row : Defaults()) {
        SCOPED_TRACE(std::string(row.fullName) + "." + row.member);
        // Has to be an ASSERT, as the next line calls FindMember through the same pointer.
        ASSERT_NE(RuntimeRecords().Find(row.fullName), nullptr);
        EXPECT_NE(RuntimeRecords().Find(row.fullName)->FindMember(row.member), nullptr);
    }
}

// Each member reads and writes its own storage: after all of them are written, each
// still gives back its own value.
TEST(RuntimeRecordsTest, EveryStoredMemberIsReadAndWrittenThroughItsDeclaration) {
    for (const TypeInfo* type : RuntimeRecords().All()) {
        if (type->IsAbstract()) continue;
        SCOPED_TRACE(type->FullName());
        const std::shared_ptr<Record> instance = type->Create();
        // A new writer for each class starts with its counter at 0, so the samples do not depend
        // on the classes handled before. Two members bound to one field would show up here: the
        // second write replaces the first value, and the first member no longer gives back its
        // text.
        const std::vector<std::string> expected = SampleWriter().Fill(*instance);
        const auto& members = type->StoredMembers();
        // Both lists are in stored order and the loop uses one index for both, so unequal sizes
        // must end the test before it.
        ASSERT_EQ(expected.size(), members.size());
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(MemberText(*instance, members[i]->name), expected[i]) << members[i]->name;
    }
}

}  // namespace
}  // namespace Quillane::Player
