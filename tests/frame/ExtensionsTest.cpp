/*
 * Checks the small helpers for nodes, strings, vectors and lists. The node tests build trees from
 * markup and compare what a search, a removal or an item's creation leaves behind. The others fix
 * the order, the direction of turning and the limits that callers depend on.
 */
#include "frame/SafeCollections.h"
#include "frame/extensions/ExpandMethod.h"
#include "frame/extensions/MethodExtend.h"
#include "support/AppTest.h"
#include "ui/framework/UITools.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using ExtensionsTest = AppTest;

class Mark final : public Component {};
REGISTER_CLASS(Mark);

// For nodes, the direct child "x" wins over the deeper a/b/x, and the root is not a candidate
// itself. The component search finds no Mark on that child, then goes down through "a" completely
// before "x", and so returns the deep one.
TEST_F(ExtensionsTest, ASearchTestsTheChildrenAndThenFinishesEachOfThemInTurn) {
    Node& root = Make(R"(<Node id="x">
        <Node id="a"><Node id="b"><Mark id="x"/></Node></Node>
        <Node id="x"><Mark id="x" class="Mark Mark"/></Node>
      </Node>)");
    Node& deep = root.At("a/b/x");
    Node& shallow = root.At("x/x");
    EXPECT_EQ(MethodExtend::GetChildGameObjectByName(root, "x"), &root.At("x"));
    EXPECT_EQ(MethodExtend::GetChildComponentByName<Mark>(root, "x"), &deep.Get<Mark>());
    EXPECT_FALSE(MethodExtend::GetChildGameObjectByName({}, "x"));
    std::vector<Ref<Mark>> marks;
    MethodExtend::GetAllChildComponentByName(root, marks);
    EXPECT_EQ(marks, (std::vector<Ref<Mark>>{deep.Get<Mark>(), shallow.Get<Mark>()}));

    EXPECT_FALSE(MethodExtend::RemoveComponent<Mark>(root));
    // The node holds three Marks, one from its tag and two from its class list. Removing one
    // leaves 2, removing all leaves 0, counted after a frame has passed.
    for (const auto& [all, left] : {std::pair{false, 2u}, {true, 0u}}) {
        EXPECT_TRUE(MethodExtend::RemoveComponent<Mark>(shallow, all));
        Step();
        EXPECT_EQ(shallow.Components().size(), left);
    }
}

TEST_F(ExtensionsTest, AnItemIsNamedAfterItsTemplateIfThereIsOne) {
    Use<Resources>().Put("Items/Badge.xml", R"(<Node scale="3"/>)");
    Node& holder = Node::Create("holder");
    EXPECT_FALSE(UITools::CreateUiItem("Items/None", holder));
    UITools::CreateUiItem("Items/Badge", holder);
    // The first child is the badge, so the call without a template added nothing to the holder.
    // The template's scale of 3 is also reset to 1.
    EXPECT_EQ(holder.Child(0).name, "Items/Badge");
    EXPECT_EQ(holder.Child(0).Scale(), (Vec2{1, 1}));
}

TEST_F(ExtensionsTest, ReplacingGoesOnUntilNoneIsLeft) {
    // One pass turns "a---b" into "a--b", and a second gives "a-b". A replacement that contains
    // the searched text would never come to an end, so it is refused.
    EXPECT_EQ(MethodExtend::ReplaceAll("a---b", "--", "-"), "a-b");
    EXPECT_THROW(MethodExtend::ReplaceAll("a", "a", "aa"), std::invalid_argument);
}

TEST_F(ExtensionsTest, TurnsOnTheGroundAgreeWithTheAngleBetweenDirections) {
    const Vec3 east{1, 0, 0};
    EXPECT_EQ(ExpandMethod::GetRotationAngle(east, {0, 0, 1}), 270);
    // A length slightly above 1 can push the cosine past 1, where acos yields NaN. The angle must
    // still be 0.
    EXPECT_EQ(ExpandMethod::GetRotationAngle(east, {1.0000001f, 0, 0}), 0);
    for (const float angle : {30, 90, 180, 300})
        EXPECT_NEAR(ExpandMethod::GetRotationAngle(east, ExpandMethod::Vector3RotateInXZ2(east, angle)), angle, 1e-3f);
    // The offset from the pivot, 2 to the east, turns by 90 degrees into 2 towards negative z: 20
    // - 2 = 18. The height stays that of the point, 0.5, not the pivot's 7.
    EXPECT_EQ(ExpandMethod::ToSaveString(ExpandMethod::PostionRotateInXZ({12, 0.5f, 20}, {10, 7, 20}, 90)),
              "10|0.5|18");
}

TEST_F(ExtensionsTest, ASafeListMayChangeWhileItIsWalked) {
    ListSafety<int> list({1, 2, 3});
    // The walk goes over a copy, so the elements added on the way are not visited and multiplied
    // again.
    for (const int element : list.TempList()) {
        list.Remove(element);
        list.Add(element * 10);
    }
    EXPECT_THAT(list.TempList(), ElementsAre(10, 20, 30));
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_EQ(MethodExtend::Find(list.List(), [](int element) { return element > 10; }), 20);
    EXPECT_EQ(MethodExtend::FindIndex(list.List(), [](int element) { return element > 30; }), -1);
}

} // namespace
} // namespace kestrun
