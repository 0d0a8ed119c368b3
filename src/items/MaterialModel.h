#pragma once

#include <string>
#include <vector>

namespace kestrun {

enum class materialsKey;
struct JumpInfo;

/// What the player is shown of one material.
struct MaterialModel {
    explicit MaterialModel(materialsKey key);

    std::string Name() const;
    std::string Describe() const;
    /// Where the material can be had.
    std::vector<JumpInfo> JumpInfos() const;
    /// Whether the player can go to a source right now.
    bool CanJump() const;
    /// Goes to the first source.
    void Jump() const;

    materialsKey Key;
    int m_NameIndex;
    int MaterialType;
    /// 0 if it has none.
    int Quality;
    int m_DescribeIndex;
    std::string ImgUrl;
};

} // namespace kestrun
