#pragma once

namespace kestrun {

class Node;

/// A component whose opacity an `Animator` can drive.
class Fadable {
public:
    virtual void SetAlpha(float alpha) = 0;

    /// Sets the opacity of the node's last such component or, if it has none, of those below it.
    static void SetAlphaOf(Node& node, float alpha);

protected:
    ~Fadable() = default;
};

} // namespace kestrun
