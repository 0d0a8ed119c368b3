/*
 * Fills the window from the selected level's row of the award table whenever OnOpen runs. The
 * level id leads to cells of text, FilledEntries splits the list cells at semicolons, and
 * FillCells hands each entry to ShowLine or ShowReward to draw. The window keeps no copy of the
 * data, so a changed selection shows at the next opening.
 */
#include "progression/chapters/ChapterAboutWindow.h"

#include "engine/base/Strings.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialItem.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "tables/keys/map.h"

namespace kestrun {
namespace {

// Empty entries are dropped, so an empty list or a trailing semicolon adds no blank cell.
std::vector<std::string> FilledEntries(std::string_view list) {
    std::vector<std::string> entries = Split(list, ';');
    std::erase(entries, "");
    return entries;
}

void ShowLine(Node& line, const std::string& text) {
    line.At("Text").Get<Text>().SetText(text);
}

// An entry is an item id and an amount joined by a comma. One without the amount makes at(1)
// throw.
void ShowReward(MaterialItem& cell, const std::string& entry) {
    const std::vector<std::string> fields = Split(entry, ',');
    if (static_cast<ItemType>(MaterialItem::getType(fields[0])) == ItemType::bd)
        cell.updateItem(fields[0], fields.at(1), ItemType::bd);
    else
        cell.updateItem(fields[0], fields.at(1));
}

} // namespace

REGISTER_CLASS(ChapterAboutWindow);

void ChapterAboutWindow::Bind(Binder& layout) {
    layout.Field("imgMap", imgMap);
    layout.Field("txtChapter", txtChapter);
    layout.Field("txtDiff", txtDiff);
    layout.Field("objProperty", objProperty);
    layout.Field("objItem", objItem);
}

void ChapterAboutWindow::OnOpen() {
    const LevelMgr& levels = LevelMgr::Instance();
    const std::string levelId = levels.GetSelectedLevelId();
    const auto cell = [&levelId](awardType column) { return Tables::award().Text(levelId, column); };

    imgMap->SetPicture(ChapterLooks::OfMap(levels.GetSelectChapter(), mapType::mapMainScene));
    txtChapter->SetText(LanguageMgr::Format("chapters.numbered", levels.GetSelectChapter(),
                                            LanguageMgr::GetValue(cell(awardType::lvName))));
    txtDiff->SetText(ChapterLooks::LevelName(levels.GetSelectLevel()));
    const std::string description = cell(awardType::levelDes);
    // An empty cell skips the language lookup and simply yields no lines.
    FillCells(objProperty, FilledEntries(description.empty() ? "" : LanguageMgr::GetValue(description)), ShowLine);
    // The semicolon joins both lists into one row of cells. If either is empty, the empty entry
    // this leaves is removed by FilledEntries.
    FillCells(objItem, FilledEntries(cell(awardType::firstAward) + ";" + cell(awardType::unlock)), ShowReward);
}

} // namespace kestrun
