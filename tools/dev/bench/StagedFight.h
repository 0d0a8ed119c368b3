#pragma once

#include "engine/base/Math.h"
#include "fight/actors/ActorInfo.h"

namespace kestrun {

/// The real fight, arranged for measuring: five heroes with evolved weapons who cannot fall, and a crowd that is kept
/// at one size. Monsters are hit, die, drop gems and are replaced at the crowd's rim; only the level-ups are passed
/// over. It is made on the main page, and enters the fight at once.
class StagedFight {
public:
    /// Seats the five heroes. Once is enough for a save.
    static void SeatHeroes();

    explicit StagedFight(int monsters);

    /// One frame of a fixed step's length, with the replacing of the dead.
    void Tick();
    /// Strews gems around the leader, out of reach.
    void StrewGems(int count) const;
    /// Goes back to the main page.
    void Leave() const;

private:
    void ArmHeroes() const;
    void KeepFirstWave();
    void Reinforce();
    void Spawn(Vec2 point) const;

    const int monsters;
    ActorInfo monster;
    /// Turns the place of the next arrival round the rim.
    int arrivals = 0;
};

} // namespace kestrun
