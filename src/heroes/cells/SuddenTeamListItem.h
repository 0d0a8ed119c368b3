#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;

/// A place in a mission's party; the piece `MissionSlot`.
class SuddenTeamListItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// An empty `heroId` shows the empty place, framed in the `quality` that it asks for if that is above 0.
    void updataHeroItem(const std::string& heroId, int quality);
    /// Of the hero shown; empty for an empty place.
    const std::string& ID() const { return id; }

    Callback<SuddenTeamListItem&> ClickCall;

private:
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Node> imgDelete;
    Ref<Node> WenHao;
    std::string id;
};

} // namespace kestrun
