#pragma once

namespace kestrun {

struct DropItemInfo;

/// How much the bot wants a card of the running fight; only the order matters. It plays for evolved weapons, as a
/// player soon learns to.
int CardAppeal(const DropItemInfo& card);

} // namespace kestrun
