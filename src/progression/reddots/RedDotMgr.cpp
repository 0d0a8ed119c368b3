/*
 * Keeps the tree of red dots, built from the `redDotConfig` table, and tells listeners when a dot
 * is updated. Callers update leaves; each update recomputes the ancestors up to the root and then
 * sends an event for every node on that path. Changes of materials and a time updater also trigger
 * recounts. Until `Init` has built the tree, updates find no leaf and do nothing.
 */
#include "progression/reddots/RedDotMgr.h"

#include "frame/events/GlobalEvent.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/recruit/RecruitBean.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"

#include <algorithm>

namespace kestrun {
namespace {

/// Nothing else tells the tree that a recruit's time in the queue is up.
class ReddotRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override { RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Refuge_Recruit); }
};

void ShowIfAnyLit(RedDotData& data, const RedDotEntries& entries) {
    // Only true entries count: two true and one false give 2.
    data.mRedCount = static_cast<int>(std::ranges::count(entries, true, &RedDotEntries::value_type::second));
    data.mIsShow = data.mRedCount > 0;
}

} // namespace

REGISTER_CLASS(RedDotMgr);

void RedDotMgr::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &RedDotMgr::RefreshMatRedot});
}

void RedDotMgr::Init() {
    // A second run would add every child to its parent again and register another updater.
    if (!nodes.empty())
        return;
    // The nodes point to each other, so the vector takes its full size here and must not grow
    // later. It also lets a row name a parent that comes further down the table.
    nodes.resize(Tables::redDotConfig().Count());
    for (const auto& row : Tables::redDotConfig().Rows()) {
        SGTreeNode& node = nodes[row.Index()];
        node.mData.mType = row.GetKey();
        if (row.GetKey() == redDotConfigKey::Root)
            continue;
        // The name up to its last underscore is the parent's: "Root_Refuge_Recruit" hangs under
        // "Root_Refuge". Every row but the root therefore needs a row for its parent.
        const std::string parentName = row.Name().substr(0, row.Name().rfind('_'));
        node.mParent = &nodes[Tables::redDotConfig().GetByKey(parentName).Index()];
        node.mParent->mChildren.push_back(&node);
    }
    // This has to wait until all nodes are linked, because each update climbs through the parents.
    UpdateAllRedPoint();
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<ReddotRefreshUpdate>());
}

void RedDotMgr::UpdateRedPoint(redDotConfigKey redPointType) {
    if (SGTreeNode* leaf = FindLeaf(redPointType)) {
        leaf->mData.RefreshData();
        ShowIfAnyLit(leaf->mData, leaf->mData.mExtDatas);
        Propagate(*leaf);
    }
}

void RedDotMgr::UpdateRedPoint(redDotConfigKey redPointType, bool isShow) {
    if (SGTreeNode* leaf = FindLeaf(redPointType)) {
        leaf->mData.mIsShow = isShow;
        // The count is 1 even for a hidden leaf, which does no harm to the sums, since parents
        // skip hidden children.
        leaf->mData.mRedCount = 1;
        Propagate(*leaf);
    }
}

void RedDotMgr::UpdateRedPoint(redDotConfigKey redPointType, const RedDotEntries& extData) {
    if (SGTreeNode* leaf = FindLeaf(redPointType)) {
        // The entries are merged: names that are not passed in keep their stored value.
        for (const auto& [name, lit] : extData)
            leaf->mData.mExtDatas[name] = lit;
        ShowIfAnyLit(leaf->mData, extData);
        Propagate(*leaf);
    }
}

void RedDotMgr::UpdateAllRedPoint() {
    for (const auto& row : Tables::redDotConfig().Rows())
        if (row.Flag(redDotConfigType::IsLeaf))
            UpdateRedPoint(row.GetKey());
}

const RedDotData* RedDotMgr::GetRedDotData(redDotConfigKey redPointType) const {
    // The key's number is used as the index, so it has to equal the index of the key's row.
    const auto id = static_cast<std::size_t>(redPointType);
    return id < nodes.size() ? &nodes[id].mData : nullptr;
}

RedDotMgr::SGTreeNode* RedDotMgr::FindLeaf(redDotConfigKey key) {
    const auto id = static_cast<std::size_t>(key);
    // Nodes with children are refused, as their state is derived and the next update below them
    // would overwrite it.
    return id < nodes.size() && nodes[id].IsLeaf() ? &nodes[id] : nullptr;
}

void RedDotMgr::Propagate(const SGTreeNode& leaf) {
    // The climb goes from the bottom up, because each parent sums its direct children, which have
    // to be current by then.
    for (SGTreeNode* parent = leaf.mParent; parent; parent = parent->mParent)
        UpdateParent(*parent);
    // The events wait until the whole path is recomputed, so a listener on the leaf already finds
    // its ancestors up to date.
    for (const SGTreeNode* node = &leaf; node; node = node->mParent)
        GlobalEvent::DispatchEvent(node->mData.mType, {&node->mData});
}

void RedDotMgr::UpdateParent(SGTreeNode& parent) {
    RedDotData& data = parent.mData;
    data.mIsShow = false;
    data.mRedCount = 0;
    for (const SGTreeNode* child : parent.mChildren) {
        if (child->mData.mIsShow) {
            data.mIsShow = true;
            // Shown children with 2 and 1 give 3, whatever a hidden one holds.
            data.mRedCount += child->mData.mRedCount;
        }
    }
}

void RedDotMgr::RefreshMatRedot(const ObjectArray& change) {
    const auto key = change.Get<materialsKey>(0);
    // The recruit dot depends on the player's stock only through this price, so other materials
    // need no recount of it.
    const auto price = RecruitBean(recruitKey::rct01).expendMats();
    if (std::ranges::count(price, key, &MaterialNumModel::Key) > 0)
        UpdateRedPoint(redDotConfigKey::Root_Refuge_Recruit);
    // The shop cannot watch its keys itself: its page comes to life only when it is first opened.
    if (key == materialsKey::mtl601 || key == materialsKey::mtl602 || key == materialsKey::mtl603)
        UpdateRedPoint(redDotConfigKey::Root_Shop_Box);
}

} // namespace kestrun
