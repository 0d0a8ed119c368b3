/*
 * Fills cells that pair a material's icon with a text. The three registered classes share the
 * binding and drawing of their base and differ in how they build the text before handing it to
 * `Show`.
 */
#include "items/cells/AmountItems.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

// The largest number that `updateItemNoX` writes digit by digit: 9999 stays "9999", while 10000
// goes through `ValueChange`.
constexpr int largestWrittenOut = 9999;
constexpr int speedText = 477;

} // namespace

REGISTER_CLASS(CostItem);
REGISTER_CLASS(GetResItem);
REGISTER_CLASS(ResourcesItem);

void AmountItem::Bind(Binder& layout) {
    layout.Field("amountIcon", imgIcon);
    layout.Field("amountText", txtNum);
}

void AmountItem::Show(materialsKey key, std::string text) {
    imgIcon->SetPicture(Tables::materials().Text(key, materialsType::imgUrl));
    txtNum->SetText(std::move(text));
}

void CostItem::updateItem(std::string_view id, int num) {
    SetInfo(id, "x" + Common::ValueChange(num));
}

void CostItem::updateItemNoX(std::string_view id, int num) {
    SetInfo(id, num > largestWrittenOut ? Common::ValueChange(num) : std::to_string(num));
}

// The other methods of this class end here, and here the id text becomes a key.
void CostItem::SetInfo(std::string_view id, std::string text) {
    Show(ParseKey<materialsKey>(id), std::move(text));
}

void ResourcesItem::updateItem(std::string_view id, std::int64_t speed) {
    Show(ParseKey<materialsKey>(id), LanguageMgr::Format(speedText, Common::ValueChange(static_cast<double>(speed))));
}

} // namespace kestrun
