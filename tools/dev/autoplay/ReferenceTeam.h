#pragma once

namespace kestrun {

/// Turns a new save into that of a player who has passed this many levels without paying, watching a video or being
/// lucky: the levels are passed, the talents bought, and the best heroes raised and seated. docs/content.md lists the
/// income that is counted. It draws no random numbers, so the team follows from the tables alone.
void BecomeReferencePlayer(int levelsPassed);

} // namespace kestrun
