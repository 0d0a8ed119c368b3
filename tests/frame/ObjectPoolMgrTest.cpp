/*
 * Checks the life of pooled nodes: a copy is handed out, given back under its key or Kind, handed
 * out again and destroyed by ClearAll. The tests hold Refs, which turn empty once a node is gone,
 * and compare addresses to see which copy comes back.
 */
#include "frame/ObjectPoolMgr.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using ObjectPoolMgrTest = AppTest;

TEST_F(ObjectPoolMgrTest, ReusesLiveCopiesInOrderUntilCleared) {
    ObjectPoolMgr& pool = ObjectPoolMgr::Instance();
    const Node& gem = Make(R"(<Node id="gem"/>)");
    const std::vector<Ref<Node>> copies{pool.GetObject(gem), pool.GetObject(gem), pool.GetObject(gem)};
    for (const auto copy : copies)
        pool.SetObject("gem", copy);
    copies[0]->Destroy();
    // Copies come back in the order they were returned. The first was destroyed while it lay in
    // the pool, so it is skipped.
    EXPECT_EQ(&pool.GetObject(gem), copies[1].Get());
    EXPECT_TRUE(copies[1]->IsActive());
    // A copy that its owner has destroyed is not taken back.
    copies[1]->Destroy();
    pool.SetObject("gem", copies[1]);
    // The three earlier returns are counted, the refused one is not.
    EXPECT_EQ(pool.iPoolCollectCount, 3);
    EXPECT_EQ(&pool.GetObject(gem), copies[2].Get());

    pool.ClearAll();
    Step();
    // Clearing also destroys a copy that is in use at the time, as copies[2] is here.
    EXPECT_FALSE(copies[1] || copies[2]);
}

TEST_F(ObjectPoolMgrTest, AKindStandsForItsKeyAndOutlivesAClear) {
    ObjectPoolMgr& pool = ObjectPoolMgr::Instance();
    Use<Resources>().Put("Gem.xml", R"(<Node/>)");
    const ObjectPoolMgr::Kind gem = pool.KindOf("Gem");
    EXPECT_EQ(pool.KindOf("Gem"), gem);
    const Ref<Node> stranger = Node::Create("Gem");
    pool.SetObject(gem, stranger);
    Step();
    EXPECT_FALSE(stranger) << "the pool has given out no gem yet";

    // The second round shows that the Kind obtained before ClearAll still works after it.
    for (int round = 0; round < 2; ++round) {
        const Ref<Node> copy = pool.GetObject(gem);
        EXPECT_EQ(copy->name, "Gem");
        pool.SetObject("Gem", copy);
        EXPECT_EQ(&pool.GetObject(gem), copy.Get());
        pool.SetObject(gem, copy);
        EXPECT_EQ(&pool.GetObject("Gem"), copy.Get());
        pool.ClearAll();
        Step();
        EXPECT_FALSE(copy);
    }
}

} // namespace
} // namespace kestrun
