/*
 * Fills the handbook's tiles and its detail card from a `DataBean`. A tile shows frame, icon and
 * lock, and passes itself to `ClickCall` when clicked. The card shows the same data through a tile
 * of its own, adds the texts, and leaves the data stored in that tile.
 */
#include "skills/pieces/windows/BdHandBookItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "skills/SkillTable.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/bdUnlock.h"

namespace kestrun {
namespace {

/// The frames of the three groups are those of this quality and the next two.
constexpr int firstFrameQuality = 4;

// The record is dereferenced unchecked, so `bdIndex` must name one in `dicOut`.
const SkillCombat& RecordOf(const BdHandBookItem::DataBean& data) {
    return *SkillTable::Instance().dicOut.At(data.bdIndex);
}

std::string UnlockNote(const BdHandBookItem::DataBean& data) {
    const auto row = Tables::bdUnlock().GetByKey(data.bdIndex);
    // A first form is explained only while it is locked, by its failing condition. Evolved forms
    // show their recipe even once unlocked.
    if (data.group == 0)
        return data.IsUnLock ? "" : BdUnlockMgr::Instance().getUnlockDescStr(row.Text(bdUnlockType::unlock));
    const std::string& recipe = row.Text(bdUnlockType::des);
    return recipe.empty() ? "" : LanguageMgr::GetValue(recipe);
}

} // namespace

REGISTER_CLASS(BdHandBookItem);
REGISTER_CLASS(BdInfoPanel);

void BdHandBookItem::Bind(Binder& layout) {
    layout.Field("frame", frame);
    layout.Field("m_Icon", m_Icon);
    layout.Field("Lock", Lock);
    // `ClickCall` is looked up at the click, so it may be set after `Bind`.
    layout.Click(".", this, [this] { ClickCall(*this); });
}

void BdHandBookItem::SetInfo(const DataBean& data) {
    m_Data = data;
    // Groups 0 to 2 give the frames 4 to 6.
    frame->SetPicture(fmt::format("Quality/qualitybg/{}", firstFrameQuality + data.group));
    m_Icon->SetPicture(RecordOf(data).imgUrl);
    Lock->SetActive(!data.IsUnLock);
}

void BdInfoPanel::Bind(Binder& layout) {
    layout.Field("m_Item", m_Item);
    layout.Field("m_NameText", m_NameText);
    layout.Field("m_DescText", m_DescText);
    layout.Field("m_UnLockText", m_UnLockText);
    // Only hides the card; `Data` still returns the last piece shown.
    layout.Click("closeCard", this, [this] { SetActive(false); });
}

void BdInfoPanel::SetInfo(const BdHandBookItem::DataBean& data) {
    m_Item->SetInfo(data);
    m_NameText->SetText(Common::GetSkillCombatNameString(RecordOf(data)));
    m_DescText->SetText(Common::GetSkillCombatDescString(RecordOf(data)));
    const std::string note = UnlockNote(data);
    m_UnLockText->SetActive(!note.empty());
    m_UnLockText->SetText(note);
}

} // namespace kestrun
