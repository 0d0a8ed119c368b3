/*
 * Gives each Object a slot, new or reused, whose generation goes up when the object dies, so that
 * older handles stop matching.
 */
#include "engine/base/Ref.h"

#include "engine/base/ClassRegistry.h"

#include <stdexcept>

namespace kestrun {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

} // namespace

// Constant-initialised, so that objects built by static initialisers find it ready.
constinit std::vector<Object::Slot> Object::slots;

Object::Object() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        // Generations start at 1, because 0 marks an empty Ref.
        slots.push_back({this, 1});
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
        slots[slot].object = this;
    }
    generation = slots[slot].generation;
}

Object::~Object() {
    ++slots[slot].generation;
    freeSlots.push_back(slot);
}

void Object::ThrowGone(const std::type_info& type) {
    throw std::logic_error("used a " + DescribeType(type) + " that is gone or was never set");
}

} // namespace kestrun
