#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;
struct RecruitBean;

/// What a box promises and allows: the draws until its pity floor, and those left today. It goes on any widget with
/// the texts `m_BaoDiText` and `m_LeftText`.
class RecruitOffer final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(const RecruitBean& kind);

private:
    Ref<Text> m_BaoDiText;
    Ref<Text> m_LeftText;
};

} // namespace kestrun
