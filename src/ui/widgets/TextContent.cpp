/*
 * Writes the label once at the start and then hooks the same method to the language change, so
 * `Bind` must have filled `iIndex` and the label before `WhenStarted` runs.
 */
#include "ui/widgets/TextContent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"

namespace kestrun {

REGISTER_CLASS(TextContent);

void TextContent::Bind(Binder& layout) {
    layout.Value("iIndex", iIndex);
    layout.Field(layout.Find("txtContent") ? "txtContent" : ".", txtContent);
}

void TextContent::WhenStarted() {
    GetTxtContent();
    LanguageMgr::Instance().OnLanguageTypeChange.Add(this, &TextContent::GetTxtContent);
}

void TextContent::GetTxtContent() {
    txtContent->SetText(WithLineBreaks(LanguageMgr::GetValue(iIndex)));
}

} // namespace kestrun
