#include "host/Host.h"
#include "host/ScopedContext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quillane::Host {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TransformTest : public ::testing::Test {
protected:
    ScopedContext context;
    Host host;
};

TEST_F(TransformTest, ChainComposesTranslateRotateScale) {
    GameObject& root = host.CreateObject("root");
    root.GetTransform().SetLocalPosition({10, 0, 1});
    root.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = host.CreateObject("child", &root);
    child.GetTransform().SetLocalPosition({1, 1, 1});
    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child.GetTransform().Position(), {12, 2, 2});
    ExpectNear(child.GetTransform().TransformPoint({1, 0, 0}), {12, 4, 2});
    ExpectNear(child.GetTransform().InverseTransformPoint({12, 4, 2}), {1, 0, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});
    child.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {-5, 0, -1});
    ExpectNear(child.GetTransform().Position(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsLocalValues) {
    GameObject& a = host.CreateObject("a");
    a.GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& child = host.CreateObject("child");
    child.GetTransform().SetLocalPosition({1, 2, 3});
    child.SetParent(&a);
    ExpectNear(child.GetTransform().LocalPosition(), {1, 2, 3});
    ExpectNear(child.GetTransform().Position(), {6, 7, 3});
}

TEST_F(TransformTest, LayersStayInRangeAndSpreadDown) {
    GameObject& a = host.CreateObject("a");
    GameObject& b = host.CreateObject("b", &a);
    a.SetLayerRecursive(31);
    EXPECT_EQ(b.Layer(), 31);
    EXPECT_THROW(a.SetLayer(32), std::out_of_range);
    EXPECT_THROW(a.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(a.Layer(), 31);
}

}  // namespace
}  // namespace Quillane::Host
