/*
 * Checks the nodes that act on a character beside them: skins that swap displays, anchors that
 * follow a bone, and variants and tags that choose slot displays. Each is shown in one group with
 * the hero, which a skin, anchor or variants node finds through dragonbonesID. Order matters twice
 * over: a skin needs its target to exist when it is created, and display choices reach the
 * armature on the hero's next Update. Outcomes are read from the hero's armature, not from the
 * companion.
 */
#include <gtest/gtest.h>

#include "scene/dragonbones/DragonBonesFactory.h"
#include "scene/dragonbones/DragonbonesAnchorNode.h"
#include "scene/dragonbones/DragonbonesSkinNode.h"
#include "scene/dragonbones/DragonbonesTagsNode.h"
#include "scene/dragonbones/DragonbonesVariantsNode.h"
#include "tests/scene/dragonbones/DragonBonesFixture.h"

namespace Quillane::Testing {
namespace {

using namespace Player;
using namespace Player::Scene2DNodes;
using Legacy::DragonbonesTagsNode;
using Conditions = DragonbonesVariantsNode::Conditions;

std::shared_ptr<DragonbonesSkinNode::Description> Cap(std::string id = "cap") {
    auto d = std::make_shared<DragonbonesSkinNode::Description>();
    d->id = std::move(id);
    d->dragonbonesID = "hero";
    d->path = "chars/cap_ske.json";
    return d;
}

// The id is fixed as hand whatever the target, so one lookup serves the rows with a wrong target
// or bone as well.
std::shared_ptr<DragonbonesAnchorNode::Description> BoneAnchor(std::string target, std::string bone) {
    auto d = std::make_shared<DragonbonesAnchorNode::Description>();
    d->id = "hand";
    d->dragonbonesID = std::move(target);
    d->bone = std::move(bone);
    d->scale = 2;
    return d;
}

// Each tuple is one condition: whether it is negated, the variable's name, and the values it
// accepts.
std::shared_ptr<Conditions> When(std::vector<std::tuple<bool, std::string, std::vector<std::string>>> list) {
    auto c = std::make_shared<Conditions>();
    for (auto& [negative, name, values] : list) {
        auto one = std::make_shared<DragonbonesVariantsNode::Condition>();
        one->negative = negative;
        one->name = name;
        one->values = values;
        c->conditions.push_back(one);
    }
    return c;
}

class DragonbonesCompanions : public DragonBonesFixture {
protected:
    // Gives the name of the display in the hat slot, or an empty string when the slot shows
    // nothing.
    std::string HatShows() {
        DragonBones::Armature& armature = *Node()->GetArmature();
        const auto* display = armature.GetSkeleton().Slots()[armature.FindSlot("hat")].Current();
        return display && display->data ? display->data->name : std::string();
    }
    // 0 is short_hair, 1 is long_hair and -1 means the slot is hidden.
    int HairIndex() {
        DragonBones::Armature& armature = *Node()->GetArmature();
        return armature.DisplayIndex(armature.FindSlot("hair"));
    }
};

// The cap's materials belong to the hero's node: its SetColor tints them and its Destroy empties
// the list. The atlas count of 0 shows that applying a skin leaves nothing registered in the
// factory.
TEST_F(DragonbonesCompanions, SkinAppliesAtCreationWithItsOwnTintedMaterials) {
    Show({Hero(), Cap()});
    EXPECT_EQ(HatShows(), "cap");
    EXPECT_EQ(DragonBones::DragonBonesFactory::Current().AtlasCount(), 0u);
    DragonbonesNodeInstance* node = Node();
    ASSERT_EQ(node->SkinMaterials().size(), 1u);
    node->SetColor("bg", {0.5f, 0.5f, 0.5f, 1}, 1);
    EXPECT_EQ(node->SkinMaterials()[0]->GetColor().r, 0.5f);
    node->Destroy();
    EXPECT_TRUE(node->SkinMaterials().empty());
}

// With the cap listed first, the hero does not exist yet when the skin is created, so the hat
// stays. Show(true) alone changes nothing; hiding and then showing the skin applies it.
TEST_F(DragonbonesCompanions, SkinBeforeItsTargetWaitsForHideAndShow) {
    Show({Cap(), Hero()});
    EXPECT_EQ(HatShows(), "hat");
    auto* skin = Find<Player::Scene2DNodes::Node>("cap");
    skin->Show(true);
    EXPECT_EQ(HatShows(), "hat");
    skin->Show(false);
    skin->Show(true);
    EXPECT_EQ(HatShows(), "cap");
}

TEST_F(DragonbonesCompanions, AnchorRows) {
    Show({Hero(), BoneAnchor("hero", "head"), SceneFixture::Anchor("plain", "bg", 0, 0, 1)});
    auto* anchor = Find<DragonbonesAnchorNodeInstance>("hand");
    auto* plain = Find<AnchorNodeInstance>("plain");
    ASSERT_TRUE(anchor && plain);
    // Expected places go through the armature's own transform, so the test does not depend on how
    // the scene scales or moves the character.
    const Host::Transform& place = Node()->GetArmature()->Object()->GetTransform();
    const Host::Vector3 head = place.TransformPoint({16, 20, 0});
    EXPECT_NEAR(anchor->WorldPosition().x, head.x, 1e-5f);
    EXPECT_NEAR(anchor->WorldPosition().y, head.y, 1e-5f);
    // Measured on the character's layer, sized like any anchor there.
    EXPECT_EQ(anchor->Layer(), "bg");
    EXPECT_EQ(anchor->WorldScale(), plain->WorldScale());
    EXPECT_EQ(anchor->GetScale(), 2);
    // At its end, wave has moved the head 12 to the right, from 16 to 28. The anchor follows at
    // once, with no Update in between.
    Node()->Animate("wave", 1);
    EXPECT_NEAR(anchor->WorldPosition().x, place.TransformPoint({28, 20, 0}).x, 1e-5f);

    // A missing character and a missing bone are treated alike: the anchor still exists and
    // reports the origin.
    for (auto [target, bone] : {std::pair{"nobody", "head"}, std::pair{"hero", "tail"}}) {
        Show({Hero(), BoneAnchor(target, bone)});
        auto* other = Find<DragonbonesAnchorNodeInstance>("hand");
        EXPECT_EQ(other->WorldPosition().x, 0) << target << bone;
        EXPECT_EQ(other->WorldPosition().y, 0) << target << bone;
    }
}

// Matching one of the listed values is enough. A variable that is not set matches none, so the
// plain condition fails and the negated one holds; an empty list of conditions holds as well.
TEST(DragonbonesConditions, ConditionRows) {
    struct Row {
        bool negative;
        VariableTable variables;
        bool holds;
    } rows[] = {
        {false, {{"mood", "calm"}}, true},
        {false, {{"mood", "sad"}}, false},
        {false, {}, false},
        {true, {}, true},
        {true, {{"mood", "happy"}}, false},
    };
    for (const Row& row : rows) {
        const auto c = When({{row.negative, "mood", {"calm", "happy"}}});
        EXPECT_EQ(c->Check(row.variables), row.holds);
    }
    EXPECT_TRUE(When({})->Check({}));
}

// The rows run on one node and build on each other. The first meets no animation condition, so
// there is no state. In the last, neither hair display matches and the slot is hidden, yet wave
// stays from the row before: an unmet condition does not stop an animation.
TEST_F(DragonbonesCompanions, VariantsChooseDisplaysAndAnimation) {
    auto variants = std::make_shared<DragonbonesVariantsNode::Description>();
    variants->id = "looks";
    variants->dragonbonesID = "hero";
    variants->slots.Set("hair", {});
    variants->slots.Find("hair")->Set("long_hair", When({{false, "hair", {"long"}}}));
    variants->slots.Find("hair")->Set("short_hair", When({{false, "hair", {"short"}}}));
    variants->slots.Set("hat", {});
    variants->slots.Find("hat")->Set("hat", When({}));
    variants->animations.Set("wave", When({{false, "greet", {"yes"}}}));
    Show({Hero(), variants});
    auto* node = Find<DragonbonesVariantsNodeInstance>("looks");
    struct Row {
        VariableTable variables;
        int hair;
        const char* animation;
    } rows[] = {
        {{{"hair", "long"}}, 1, ""}, {{{"hair", "short"}, {"greet", "yes"}}, 0, "wave"}, {{}, -1, "wave"}};
    for (const Row& row : rows) {
        node->SetVariables(row.variables);
        Node()->Update(0);
        EXPECT_EQ(HairIndex(), row.hair);
        const auto& state = Node()->AnimationState();
        EXPECT_EQ(state ? state->Name() : "", row.animation);
    }
}

// A word without a colon joins the key before it, or tag when there is none: red goes under hair,
// a leading blue under tag. A key with nothing after its colon is kept with no values, an item
// with an empty key is dropped, and a repeated key collects its values, so a:1 and a:3 give 1 and
// 3.
TEST(DragonbonesTags, ParseRows) {
    using Map = DragonbonesTagsNode::TagMap;
    struct Row {
        const char* tags;
        Map want;
    } rows[] = {
        {"blue,hair:long", Map{{"tag", {"blue"}}, {"hair", {"long"}}}},
        {"hair:long,red", Map{{"hair", {"long", "red"}}}},
        {"hat:", Map{{"hat", {}}}},
        {":x,,blue", Map{{"tag", {"blue"}}}},
        {"a:1,b:2,a:3", Map{{"a", {"1", "3"}}, {"b", {"2"}}}},
        {"", Map{}},
    };
    for (const Row& row : rows) EXPECT_EQ(DragonbonesTagsNode::ParseTags(row.tags), row.want) << row.tags;
}

// A key applies to every slot whose name starts with it. In the third row ha covers both hair and
// hat; neither has a mohawk, so both are hidden, overriding hair:short. A key without values hides
// its slot, unless ignoreSlots names that slot.
TEST_F(DragonbonesCompanions, TagsRequestDisplaysBySlotPrefix) {
    struct Row {
        const char* tags;
        std::vector<std::string> ignore;
        int hair;
        bool hatShown;
    } rows[] = {
        {"hair:long", {}, 1, true},
        {"hat:", {}, 0, false},
        {"hair:short,ha:mohawk", {}, -1, false},
        {"hat:,hair:long", {"hat"}, 1, true},
    };
    for (const Row& row : rows) {
        auto tags = std::make_shared<DragonbonesTagsNode::Description>();
        tags->id = "tags";
        tags->tags = row.tags;
        tags->ignoreSlots = row.ignore;
        Show({Hero(), tags});
        Find<Player::Scene2DNodes::Node>("tags")->Show(true);
        Node()->Update(0);
        EXPECT_EQ(HairIndex(), row.hair) << row.tags;
        DragonBones::Armature& armature = *Node()->GetArmature();
        EXPECT_EQ(armature.DisplayIndex(armature.FindSlot("hat")) >= 0, row.hatShown) << row.tags;
    }
}

}  // namespace
}  // namespace Quillane::Testing
