#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace kestrun {

enum class jumpKey;

/// Brings the main scene to some page. A row of the `jump` table names a registered class derived from this one, which
/// is made for one jump.
class BaseJumper : public Object {
public:
    virtual void Jump(jumpKey key) = 0;
};

/// A place where a material can be had.
struct JumpInfo {
    explicit JumpInfo(jumpKey key);

    /// Only the main scene has pages to go to; in a fight, closing every window would leave the player stranded.
    static bool IsPossible();
    /// Closes every window and goes there.
    void DoJump() const;

    jumpKey Key;
    /// In the current language.
    std::string JumpName;
};

} // namespace kestrun
