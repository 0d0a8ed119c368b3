#pragma once

#include "engine/app/Random.h"

namespace kestrun {

/// Types something that no field expects into the one that has the keyboard.
void TypeRubbish(RandomStream& chance);
/// Gives every field on the screen an answer that the local services accept, and gives whether there was a field.
bool FillInForm(RandomStream& chance);

} // namespace kestrun
