#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class MoveBgNodeScript;
class PatrolAniScript;
class Slider;
struct TimerEvent;

/// The main page's share of the idle patrol: the heroes who walk the road and fight, the countdown to the next
/// automatic collection, and the box that collects by hand. It runs from `Begin` until the page is hidden.
class PatrolView final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Collects what is due, except at the first display after start-up, and sets the timers going.
    void Begin();
    /// Offers the income of a full patrol if the game has just been opened, and rolls for missions.
    void updatePatrol();
    void ShowRoad(std::string_view picture);

private:
    void WhenDisabled() override;

    void updatePatrolData();
    void autoCollect();
    void onPatrolRewardClick();
    /// Starts the countdown afresh.
    void delayCall();
    void CountDown();

    // The two steps of the scene, each of which schedules the other.
    void updatePatrolAni(bool isLoadRole);
    void playMoveAni();

    Ref<Node> patrolBox;
    Ref<Slider> countdown;
    Ref<Node> noTeamNote;
    std::vector<Ref<PatrolAniScript>> patrolAniObjs;
    Ref<MoveBgNodeScript> moveBgScript;
    Ref<TimerEvent> countdownTimer;
    Ref<TimerEvent> bgAniTimer;
    /// Seconds of the current period.
    float progress = 0;
};

} // namespace kestrun
