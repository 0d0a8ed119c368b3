#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class MaterialItem;
class Text;
enum class materialsKey;

/// One day of the sign-in. The last day lists all its awards, the others show their first.
class SignInItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// `today` is the day to be claimed next.
    void Init(int day, int today);

private:
    void OnClickCB();

    Ref<Text> txtTitle;
    Ref<Node> objTodayEff;
    /// Marks a claimed day.
    Ref<Node> objLock;
    std::string spriteToday;
    std::string spriteLater;

    // A cell has either the list's cell or the other two.
    Ref<MaterialItem> objItem;
    Ref<Image> imgAwardIcon;
    Ref<Text> txtNum;
    materialsKey award{};
};

} // namespace kestrun
