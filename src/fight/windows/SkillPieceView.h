#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace kestrun {

class Image;
class StarItem;
class Text;

/// What the fight's cards and cells share: a skill piece at a level, with its name, its stars and its icon on the frame
/// of its kind.
///
/// Nodes: `imgBg`, `imgIcon`, `txtName` and `starItem`.
class SkillPieceView : public Component {
protected:
    /// The numbers are those of `StarItem`'s pictures.
    enum class Kind { Support, Weapon, Evolved };

    /// With `isOffered`, the star of that level blinks.
    Kind ShowPiece(const std::string& id, int level, bool isOffered);
    void ShowFrame(Kind kind);

    Ref<Image> imgIcon;
    Ref<Text> txtName;

private:
    void BindBase(Binder& layout) final;

    Ref<Image> imgBg;
    Ref<StarItem> starItem;
};

} // namespace kestrun
