#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

#include <string>

namespace kestrun {

class Sprite;
enum class MaterialsType;

/// A pooled pick-up that an elite or a crate leaves on the ground, until the leader walks over it.
class DropItem final : public Component, public ContactListener {
public:
    static constexpr std::string_view poolPath = "Actor/Other/DropItem";

    /// Takes one from the pool and lays it down.
    static DropItem& Place(Vec2 position, const std::string& id, int num);

    void Bind(Binder& layout) override;
    void updateItem(const std::string& id, int amount);
    void OnTriggerEnter(Shape& other) override;

private:
    Ref<Sprite> icon;
    std::string materialId;
    MaterialsType type{};
    int num = 0;
    bool bDeath = false;
};

/// Runs the effects of a combat item on the leader.
void UseCombatItem(const std::string& id);

} // namespace kestrun
