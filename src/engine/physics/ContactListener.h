#pragma once

namespace kestrun {

class Shape;

/// A component that also derives from this hears of the contacts of the shapes on its own node, while it is running.
/// The calls come at the end of `Physics::Step`, and may spawn, move and pool whatever they like.
class ContactListener {
public:
    /// The shapes have begun to overlap, and at least one of them is a trigger.
    virtual void OnTriggerEnter(Shape& /*other*/) {}
    /// In every later step in which they still do.
    virtual void OnTriggerStay(Shape& /*other*/) {}
    /// They have parted, or `other` was switched off. A shape that was destroyed leaves without a word.
    virtual void OnTriggerExit(Shape& /*other*/) {}
    /// Two solid shapes have met.
    virtual void OnCollisionEnter(Shape& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace kestrun
