/*
 * Opens a window on the quality weights of a card pool and fills one line per entry with a
 * coloured quality name, a percentage and a slider. The qualities arrive as text, so GetStr parses
 * each to a grade before naming it.
 */
#include "heroes/recruit/windows/CardPoolWeightTipsWindow.h"

#include "engine/base/Strings.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "heroes/recruit/DrawCardMgr.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(CardPoolWeightTipsWindow);

namespace {

/// Those of the other qualities follow.
constexpr int lowestQualityText = 1095;
constexpr int topQuality = 6;

} // namespace

void CardPoolWeightTipsWindow::OpenFor(std::string_view poolId) {
    UIManager::OpenUIWindow<CardPoolWeightTipsWindow>()->SetInfo(DrawCardMgr::Instance().getQualityWeight(poolId));
}

void CardPoolWeightTipsWindow::Bind(Binder& layout) {
    layout.Field("line", line);
}

void CardPoolWeightTipsWindow::SetInfo(const OrderedMap<std::string, float>& shares) {
    FillCells(line, shares, [](Node& cell, const auto& entry) {
        const auto& [quality, share] = entry;
        // A share of 0.25 is written as 25 and a percent sign, while the slider takes 0.25 itself.
        cell.At("odds").Get<Text>().SetText(GetStr(quality) + FormatFloat(share * 100) + "%");
        cell.At("share").Get<Slider>().SetValue(share);
    });
}

std::string CardPoolWeightTipsWindow::GetStr(std::string_view quality) {
    const int grade = TryParseInt(quality).value_or(0);
    if (grade < 1 || grade > topQuality)
        return {};
    // Relies on the texts being numbered in grade order: grade 1 reads text 1095 and grade 6 text
    // 1100.
    return GameCommon::GetQualityColorString(grade, LanguageMgr::Format(lowestQualityText + grade - 1, ""));
}

} // namespace kestrun
