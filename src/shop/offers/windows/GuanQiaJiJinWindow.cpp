/*
 * Lists every row of the fund table with a title where the tier changes, and keeps a fixed title
 * above in step with scrolling. Redraw fills the rows and records the later titles and the
 * progress line; the two scroll methods measure those, so they must come after it. titleRow
 * survives a redraw, so a purchase leaves the tier in view as it was.
 */
#include "shop/offers/windows/GuanQiaJiJinWindow.h"

#include "engine/app/Log.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/ScrollView.h"
#include "items/MainMaterialsPanel.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/offers/windows/JiJinItem.h"
#include "shop/offers/windows/JiJinTitle.h"
#include "tables/keys/sectionFund.h"

namespace kestrun {
namespace {

constexpr sectionFundKey firstRow = sectionFundKey::L01001001;
/// How far below the top of the list the progress line is brought, if it would be out of view.
constexpr float lineDepth = 600;

/// From the top of the content to the widget's lower edge. The canvas is no help here: the window has no size on it
/// until its entering animation has run.
float DepthIn(const Widget& content, const Node& widget) {
    // Downward positions are negative, so subtracting them adds depth: a lower edge at -20 in a
    // node at -30 within a row at -500 lies 550 below a top at 0. The widget must sit under the
    // content, where the walk ends.
    float depth = content.LocalRect().max.y - widget.Get<Widget>().LocalRect().min.y;
    for (const Node* node = &widget; node != &content.GetNode(); node = node->Parent())
        depth -= node->Position().y;
    return depth;
}

} // namespace

REGISTER_CLASS(GuanQiaJiJinWindow);

void GuanQiaJiJinWindow::Bind(Binder& layout) {
    layout.Field("scrollRect", scrollRect);
    layout.Field("fixedTitle", fixedTitle);
    layout.Field("entry", entry);
    layout.Field("startLine", startLine);
    layout.Field("currencyBar", currencyBar);
    scrollRect->scrolled.Add(this, &GuanQiaJiJinWindow::ScrollChanger);
}

void GuanQiaJiJinWindow::OnOpen() {
    titleRow = firstRow;
    Redraw();
    ScrollToProgress();
    ScrollChanger();
}

Routine GuanQiaJiJinWindow::EnterAnim() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Coin, ShengYiWu, Cash, JinHua});
    return OfferWindow::EnterAnim();
}

void GuanQiaJiJinWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_GuanQiaJiJin);
}

void GuanQiaJiJinWindow::Redraw() {
    fixedTitle->init(titleRow);
    laterTiers.clear();
    startLine->SetActive(false);
    // Each passed row takes this over in turn, so the last passed row in table order gets the
    // line.
    objLine = startLine;
    // Starting from the first row's own tier keeps that row from counting as a change; the fixed
    // title already heads it.
    int tier = Tables::sectionFund().Int(firstRow, sectionFundType::type);
    FillCells(entry, Tables::sectionFund().Rows(),
              [&](Node& cell, const Table<sectionFundKey, sectionFundType>::Row& row) {
                  Binder parts(cell, nullptr);
                  JiJinTitle& title = parts.Require("tierTitle").Get<JiJinTitle>();
                  const bool startsTier =
                      std::exchange(tier, row.Int(sectionFundType::type)) != row.Int(sectionFundType::type);
                  title.SetActive(startsTier);
                  if (startsTier) {
                      title.init(row.GetKey());
                      laterTiers.push_back({row.GetKey(), title});
                  }
                  parts.Require("row").Get<JiJinItem>().init(row.GetKey(), {this, &GuanQiaJiJinWindow::OnItemClickCB});
                  Node& line = parts.Require("line");
                  line.SetActive(false);
                  if (LevelFund::IsPassed(row.GetKey()))
                      objLine = line;
              });
    objLine->SetActive(true);
}

void GuanQiaJiJinWindow::ScrollToProgress() {
    scrollRect->ScrollToStart();
    Widget& content = scrollRect->Content();
    // The depth and size read below need the new rows laid out first.
    content.Rebuild();
    const float depth = DepthIn(content, *objLine);
    const float viewHeight = scrollRect->GetWidget().Size().y;
    // Position 1 is the top and 0 the end. With a content of 5000, a view of 1000 and the line at
    // 2600, the list moves (2600 - 600) / 4000 = 0.5 of its way. The cap keeps a line near the end
    // from scrolling past it.
    if (depth > viewHeight)
        scrollRect->SetVerticalPosition(1 - std::min((depth - lineDepth) / (content.Size().y - viewHeight), 1.0f));
}

void GuanQiaJiJinWindow::ScrollChanger() {
    const Widget& content = scrollRect->Content();
    sectionFundKey inView = firstRow;
    for (int index = 0; index < std::ssize(laterTiers); ++index) {
        // A title counts once its lower edge has left the view at the top, and the last such title
        // wins: at depths 800, 1900 and 3000 with 2000 scrolled, it is the second.
        if (DepthIn(content, laterTiers[index].title->GetNode()) < content.AnchoredPosition().y) {
            inView = laterTiers[index].firstRow;
            Log::Info("GuanQiaJiJinWindow::设置标题为:{}", index);
        }
    }
    if (inView == firstRow)
        Log::Info("GuanQiaJiJinWindow::设置标题为最开始那个");
    if (std::exchange(titleRow, inView) != inView)
        fixedTitle->init(titleRow);
}

void GuanQiaJiJinWindow::OnItemClickCB() {
    if (LevelFund::ClaimAll())
        Redraw();
}

} // namespace kestrun
