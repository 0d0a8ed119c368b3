// The jumpers that the `jump` table can name.

#include "heroes/hub/RefugePage.h"
#include "shop/ShopPage.h"
#include "ui/jumpers/JumpInfo.h"
#include "ui/mainpage/DownBTScroll.h"

namespace kestrun {
namespace {

// The tab bar must exist, which `JumpInfo::IsPossible` can tell beforehand. `fight` must not be
// passed, as it has no page to return.
Node& GoTo(EMMainPage page) {
    DownBTScroll& tabs = *DownBTScroll::Instance();
    tabs.ChangePage(page);
    return tabs.Page(page);
}

template <class PageComponent>
Ref<PageComponent> GoTo(EMMainPage page) {
    // The page is switched first and then searched. The jumpers use the result unchecked, so the
    // component must lie within the page.
    return GoTo(page).FindInChildren<PageComponent>();
}

class MainPageJumper final : public BaseJumper {
    void Jump(jumpKey) override { GoTo(EMMainPage::main); }
};

class ShopPageJumper final : public BaseJumper {
    void Jump(jumpKey) override { GoTo(EMMainPage::shop); }
};

class ShopGiftJumper final : public BaseJumper {
    void Jump(jumpKey) override { GoTo<ShopPage>(EMMainPage::shop)->ClickPage(ShopPage::giftPage); }
};

class A11Jumper final : public BaseJumper {
    void Jump(jumpKey) override { GoTo<ShopPage>(EMMainPage::shop)->ClickPage(ShopPage::currencyPage); }
};

class A12Jumper final : public BaseJumper {
    // Leads to the same gift page as `ShopGiftJumper`, under a second name that rows can use.
    void Jump(jumpKey) override { GoTo<ShopPage>(EMMainPage::shop)->ClickPage(ShopPage::giftPage); }
};

class A4Jumper final : public BaseJumper {
    void Jump(jumpKey) override { GoTo<RefugePage>(EMMainPage::refuge)->ShowFuntionPanel("Recruit"); }
};

} // namespace

// `JumpInfo::DoJump` makes a jumper from the class name in the table, so renaming a class means
// changing the rows that name it.
REGISTER_CLASS(MainPageJumper);
REGISTER_CLASS(ShopPageJumper);
REGISTER_CLASS(ShopGiftJumper);
REGISTER_CLASS(A11Jumper);
REGISTER_CLASS(A12Jumper);
REGISTER_CLASS(A4Jumper);

} // namespace kestrun
