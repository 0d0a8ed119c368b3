#include "server/windows/NoticeWindowBase.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/MaterialNumModel.h"
#include "items/cells/MaterialItem.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

std::string Translated(const std::string& content) {
    try {
        return content.starts_with('@') ? LanguageMgr::GetNamed(content) : content;
    } catch (const std::out_of_range&) {
        // A notice may just as well begin with "@everyone".
        return content;
    }
}

std::vector<MaterialNumModel> ParseAward(std::string_view award) {
    std::vector<MaterialNumModel> materials;
    for (const std::string& entry : Split(award, ';')) {
        const std::vector<std::string> fields = Split(entry, '-');
        const std::optional<materialsKey> key = TryParseKey<materialsKey>(fields.front());
        const std::optional<int> count = fields.size() == 2 ? TryParseInt(fields[1]) : std::nullopt;
        if (key && count)
            materials.push_back({*key, *count});
        else if (!entry.empty())
            Log::Error("Notices:: the award \"{}\" was skipped", entry);
    }
    return materials;
}

} // namespace

void NoticeWindowBase::Bind(Binder& layout) {
    layout.Field("txtContent", txtContent);
    layout.Field("scrollRect", scrollRect);
    layout.Field("close", objCloseBT);
    layout.Field("m_bgMask", outside);
    layout.Field("award", objAwardBT);
    layout.Field("awards", awards);
    layout.Field("awardCell", objAwardPrefab);
}

Routine NoticeWindowBase::PauserAnim() {
    co_return;
}

void NoticeWindowBase::ShowNotice(const std::string& content, std::string_view award) {
    txtContent->SetText(Translated(content));
    scrollRect->ScrollToStart();
    const std::vector<MaterialNumModel> materials = ParseAward(award);
    awards->SetActive(!materials.empty());
    FillCells(objAwardPrefab, materials, [](MaterialItem& cell, const MaterialNumModel& material) {
        cell.updateItem(NameOf(material.Key), std::to_string(material.Num));
    });
}

std::vector<MaterialNumModel> NoticeWindowBase::Grants(std::string_view award) {
    std::vector<MaterialNumModel> grants;
    for (const MaterialNumModel& material : ParseAward(award)) {
        if (Tables::materials().Int(material.Key, materialsType::materialType) == static_cast<int>(MaterialsType::role))
            Log::Error("Notices:: the hero card {} is not granted", NameOf(material.Key));
        else
            grants.push_back(material);
    }
    return grants;
}

void NoticeWindowBase::SetClosable(bool closable) {
    objCloseBT->SetActive(closable);
    outside->SetActive(closable);
}

} // namespace kestrun
