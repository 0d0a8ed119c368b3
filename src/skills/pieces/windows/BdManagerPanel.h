#pragma once

#include "heroes/hub/RefugeBaseFuntionPanel.h"

namespace kestrun {

class Button;
class Image;
class MaterialCostItem;
class ObjectArray;
class Text;

/// One skill piece on a weapon rack: its chance, and the arrows that change it for gold.
class ManagerBdItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(const std::string& bdId, int page);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Refresh();
    void Change(int step);

    Ref<Image> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtDesc;
    Ref<MaterialCostItem> costItem;
    Ref<Button> btnUp;
    Ref<Button> btnDown;
    std::string curBdId;
    int curPage = 0;
};

/// The tab of one weapon rack. The attribute `btnSps` gives its picture when chosen, and when not.
class BtnSelect final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(int number);
    void updateState(int curPage);

private:
    void onClick();

    Ref<Image> bg;
    Ref<Text> txtDesc;
    Ref<Node> objLock;
    std::vector<std::string> btnSps;
    int page = 0;
    bool isUnlock = false;
};

/// The weapon racks, a panel of the hub and the piece `WeaponRacks`. The rack on show is the one used in fights.
class BdManagerPanel final : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    void OnFocus() override;
    void OutFocus() override;

private:
    void ShowPage(int page);
    void onChangePage(const ObjectArray& args);
    void updateResetBtn();
    void onBtnReset();

    Ref<ManagerBdItem> bdItem;
    Ref<BtnSelect> selectItem;
    Ref<Button> btnReset;
    int curPage = -1;
};

} // namespace kestrun
