/*
 * Copies a material's table row once, on construction, but looks up texts and sources at each
 * call, so name and description follow the language set at that moment. Jump relies on CanJump,
 * which in turn builds the source list.
 */
#include "items/MaterialModel.h"

#include "frame/LanguageMgr.h"
#include "tables/keys/jump.h"
#include "tables/keys/materials.h"
#include "ui/jumpers/JumpInfo.h"

namespace kestrun {

MaterialModel::MaterialModel(materialsKey key) : Key(key) {
    const auto row = Tables::materials().GetByKey(key);
    m_NameIndex = row.Int(materialsType::name);
    MaterialType = row.Int(materialsType::materialType);
    Quality = row.IntOr(materialsType::quality, 0);
    m_DescribeIndex = row.Int(materialsType::des);
    ImgUrl = row.Text(materialsType::imgUrl);
}

std::string MaterialModel::Name() const {
    return LanguageMgr::GetValue(m_NameIndex);
}

std::string MaterialModel::Describe() const {
    return LanguageMgr::GetValue(m_DescribeIndex);
}

std::vector<JumpInfo> MaterialModel::JumpInfos() const {
    std::vector<JumpInfo> sources;
    // The sources keep the order of the table cell, which makes its first entry the target of
    // Jump.
    for (const std::string& name : Tables::materials().List(Key, materialsType::jumpids, ','))
        sources.emplace_back(ParseKey<jumpKey>(name));
    return sources;
}

bool MaterialModel::CanJump() const {
    return JumpInfo::IsPossible() && !JumpInfos().empty();
}

void MaterialModel::Jump() const {
    // The test also guarantees that the list has a front.
    if (CanJump())
        JumpInfos().front().DoJump();
}

} // namespace kestrun
