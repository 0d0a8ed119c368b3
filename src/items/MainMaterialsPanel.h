#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace kestrun {

class ObjectArray;
class Text;
struct MaterialChangeArgs;

/// The currency bar, which also regenerates stamina. The main scene has the one bar (the piece `CurrencyBar`) and lends
/// it to windows; a window that borrows it gives it back in `OnClose`.
class MainMaterialsPanel final : public Component {
public:
    /// A counter's value is that of its `materialsKey`.
    enum class EMMATType {
        Cash = 0,
        Coin = 1,
        JinHua = 2,
        TuBian = 3,
        LingZhi = 4,
        ShengYiWu = 6,
        Life = 17,
        Setting = 10000
    };

    /// Empty outside the main scene.
    static Ref<MainMaterialsPanel> Instance();
    // `SetWidget` and `ResetWidget` on the bar, if there is one.
    static void Lend(Ref<Node> parent, std::vector<EMMATType> kinds);
    static void GiveBack();

    void Bind(Binder& layout) override;

    /// Moves the bar below `parent`, or home if that is empty, and shows only these counters.
    void SetWidget(Ref<Node> parent, std::vector<EMMATType> kinds);
    void ResetWidget();
    /// The counter, whose icon is its node "ImageBG/ImageIcon".
    Ref<Node> GetWidgetObj(EMMATType type) const;
    void UpdateRes();

private:
    struct Counter {
        Ref<Node> obj;
        Ref<Text> amount;
    };

    void WhenCreated() override;
    void WhenStarted() override;

    void UpdataUserLife();
    void GetMaterialChangeEvent(const ObjectArray& args);
    void ShowMaterialsFx(const MaterialChangeArgs& change, EMMATType type);
    void ShowHeldAmount(EMMATType type, bool rose = false);
    void OpenShop();

    OrderedMap<EMMATType, Counter> dicWidgetObj;
    std::vector<EMMATType> vecWidgetList;
    Ref<Text> txtLifeTime;
    Ref<Node> traDefaultParent;
};

} // namespace kestrun
