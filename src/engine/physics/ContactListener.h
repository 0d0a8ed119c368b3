#pragma once

#include <cstdint>

namespace kestrun {

class Shape;

/// A bit for each call of `ContactListener`.
enum ContactEvent : std::uint8_t {
    triggerEnter = 1,
    triggerStay = 2,
    triggerExit = 4,
    collisionEnter = 8,
};

/// A component that also derives from this hears of the contacts of the shapes on its own node, while it is running.
/// The calls come at the end of `Physics::Step`, and may spawn, move and pool whatever they like.
///
/// The calls here do nothing but note that the listener does not hear of such contacts, so that they are no longer
/// delivered to it: an override must not call them.
class ContactListener {
public:
    /// The shapes have begun to overlap, and at least one of them is a trigger.
    virtual void OnTriggerEnter(Shape& /*other*/) { deafTo |= triggerEnter; }
    /// In every later step in which they still do.
    virtual void OnTriggerStay(Shape& /*other*/) { deafTo |= triggerStay; }
    /// They have parted, or `other` was switched off. A shape that was destroyed leaves without a word.
    virtual void OnTriggerExit(Shape& /*other*/) { deafTo |= triggerExit; }
    /// Two solid shapes have met.
    virtual void OnCollisionEnter(Shape& /*other*/) { deafTo |= collisionEnter; }

protected:
    ~ContactListener() = default;

private:
    friend class Contacts;
    friend class Shape;

    /// The events whose calls have come here.
    std::uint8_t deafTo = 0;
};

} // namespace kestrun
