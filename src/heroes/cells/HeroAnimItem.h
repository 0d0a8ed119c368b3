#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Figure;
class HeroConfigInfo;
class Image;

/// A hero's animated figure in a window; the piece `HeroFigure`.
class HeroAnimItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Keeps the figure if it is the one shown. A template that does not exist leaves the stand empty.
    void SetInfo(const std::string& path);
    /// Repeats one of the figure's clips.
    void Loop(std::string_view clip);

private:
    Ref<Node> stand;
    Ref<Figure> figure;
    std::string url;
};

/// The figure with the sign of its quality; the piece `HeroQualityFigure`.
class HeroQualityAnimItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const HeroConfigInfo& config);

private:
    Ref<HeroAnimItem> m_heroAnimItem;
    Ref<Image> m_QualityTips;
};

} // namespace kestrun
