/*
 * Turns the attribute `ID` into a row key, "p201" into "A_p201", and fills the image and the label
 * from that `uiIcon` row. The picture is set once at the start, the text on every refresh.
 */
#include "ui/widgets/PropertyIcon.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {

REGISTER_CLASS(PropertyIcon);

void PropertyIcon::Bind(Binder& layout) {
    layout.Field("Icon", icon);
    layout.Field("Text", label);
    std::string id;
    layout.Value("ID", id);
    row = "A_" + id;
}

void PropertyIcon::WhenStarted() {
    icon->SetPicture(Tables::uiIcon().Text(row, uiIconType::biconUrl));
    Refresh();
}

void PropertyIcon::Refresh() {
    label->SetText(LanguageMgr::GetValue(Tables::uiIcon().Int(row, uiIconType::name)));
}

} // namespace kestrun
