#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;

/// Shows the property named by the attribute `ID`, such as "p201", in its image "Icon" and its text "Text".
class PropertyIcon final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Writes the name again, in the current language.
    void Refresh();

private:
    void WhenStarted() override;

    Ref<Image> icon;
    Ref<Text> label;
    /// Of the `uiIcon` table.
    std::string row;
};

} // namespace kestrun
