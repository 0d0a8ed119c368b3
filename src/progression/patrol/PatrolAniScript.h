#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Animator;
class Figure;

/// One hero of the patrol on the main page, with the monster that it meets; the piece `PatrolSlot`. The main page lets
/// it attack and walk in turn.
class PatrolAniScript final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Shows the figure of this template.
    void loadRole(const std::string& path);
    /// A monster that cannot be shown is only logged.
    void loadMonster(std::string_view monsterId);
    /// Gives the seconds that the attack takes.
    float playPatrolAtkAni();
    void playPatrolMoveAni();

private:
    Figure& ShowFigureOf(std::string_view path, Node& stand);

    Ref<Animator> atkAni;
    Ref<Node> roleNode;
    Ref<Node> monsterNode;
    Ref<Node> deathNode;
    /// Never active.
    Ref<Node> backstage;
    Ref<Figure> role;
    std::string preUrl;
};

} // namespace kestrun
