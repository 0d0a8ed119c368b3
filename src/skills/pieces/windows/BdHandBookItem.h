#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;

/// One form of a skill piece in the handbook; the piece `PieceTile`.
class BdHandBookItem final : public Component {
public:
    struct DataBean {
        /// The name of its row in the bdUnlock table, and of its record in `SkillTable::dicOut`.
        std::string bdIndex;
        std::string bdId;
        /// 0 for a piece as it is first found, 1 and 2 for a weapon's evolved forms.
        int group = 0;
        bool IsUnLock = false;
    };

    void Bind(Binder& layout) override;
    void SetInfo(const DataBean& data);
    const DataBean& Data() const { return m_Data; }

    Callback<BdHandBookItem&> ClickCall;

private:
    Ref<Image> frame;
    Ref<Image> m_Icon;
    Ref<Node> Lock;
    DataBean m_Data;
};

/// The handbook's card, which says what a piece does and how to get it.
class BdInfoPanel final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const BdHandBookItem::DataBean& data);
    const BdHandBookItem::DataBean& Data() const { return m_Item->Data(); }

private:
    Ref<BdHandBookItem> m_Item;
    Ref<Text> m_NameText;
    Ref<Text> m_DescText;
    Ref<Text> m_UnLockText;
};

} // namespace kestrun
