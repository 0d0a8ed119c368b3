#pragma once

#include "frame/Singleton.h"
#include "frame/events/ObjectArray.h"
#include "progression/reddots/RedDotData.h"
#include "tables/keys/redDotConfig.h"

namespace kestrun {

/// The tree of red dots that mark what needs attention. A feature changes its state and then asks for a recount of its
/// leaf; the leaf and each of its ancestors are then announced on the event bus, under their `redDotConfigKey` and with
/// a `const RedDotData*` as the argument. Requests for inner nodes are ignored. Nothing is saved.
class RedDotMgr final : public SingletonBase<RedDotMgr> {
public:
    /// Builds and counts the tree, once.
    void Init() override;

    void UpdateRedPoint(redDotConfigKey redPointType);
    /// Sets the leaf without asking its count source.
    void UpdateRedPoint(redDotConfigKey redPointType, bool isShow);
    /// Merges the entries into the leaf, and counts only these.
    void UpdateRedPoint(redDotConfigKey redPointType, const RedDotEntries& extData);
    void UpdateAllRedPoint();

    /// Null for an id without a node. The data stays in place while the app runs.
    const RedDotData* GetRedDotData(redDotConfigKey redPointType) const;

private:
    struct SGTreeNode {
        bool IsLeaf() const { return mChildren.empty(); }

        RedDotData mData;
        SGTreeNode* mParent = nullptr;
        std::vector<SGTreeNode*> mChildren;
    };

    void WhenCreated() override;
    void RefreshMatRedot(const ObjectArray& change);
    SGTreeNode* FindLeaf(redDotConfigKey key);
    /// All counts on the way to the root are final before the first event goes out.
    static void Propagate(const SGTreeNode& leaf);
    static void UpdateParent(SGTreeNode& parent);

    /// By id. It never changes size once built.
    std::vector<SGTreeNode> nodes;
};

} // namespace kestrun
