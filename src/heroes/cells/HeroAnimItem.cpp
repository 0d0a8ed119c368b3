/*
 * Puts a hero's figure, built from the template at a given path, on a stand, and in the second
 * component adds the sign of its quality. `SetInfo` has to come before `Loop`, which plays on
 * whatever figure stands there at that moment.
 */
#include "heroes/cells/HeroAnimItem.h"

#include "engine/animation/Figure.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "heroes/config/HeroConfigInfoMgr.h"

namespace kestrun {

REGISTER_CLASS(HeroAnimItem);
REGISTER_CLASS(HeroQualityAnimItem);

void HeroAnimItem::Bind(Binder& layout) {
    layout.Field("stand", stand);
}

void HeroAnimItem::SetInfo(const std::string& path) {
    // A repeat of the current path leaves the figure and its running clip alone.
    if (path == url)
        return;
    url = path;
    stand->DestroyChildren();
    // Null if no such template exists, which `Loop` tests for. The path stays in `url` even so,
    // and asking for it again does not try again.
    figure = Use<Templates>().Exists(url) ? Instantiate(url, stand).FindInChildren<Figure>() : nullptr;
}

void HeroAnimItem::Loop(std::string_view clip) {
    if (figure)
        figure->Play(clip, true);
}

void HeroQualityAnimItem::Bind(Binder& layout) {
    layout.Field("m_heroAnimItem", m_heroAnimItem);
    layout.Field("m_QualityTips", m_QualityTips);
}

void HeroQualityAnimItem::SetInfo(const HeroConfigInfo& config) {
    m_QualityTips->SetPicture(HeroConfigInfoMgr::GetQualityBigSign(config.QualityString()));
    m_heroAnimItem->SetInfo(config.uiUrl);
}

} // namespace kestrun
