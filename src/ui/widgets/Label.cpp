/*
 * Passes the title and icon on to the children with those names, which are looked up at each call,
 * so the label keeps no copy that could differ from what the children hold.
 */
#include "ui/widgets/Label.h"

#include "ui/widgets/Loader.h"
#include "ui/widgets/TextField.h"

namespace felt::ui {

std::string Label::Title() const {
    const auto field = GetChild<TextField>("title");
    return field ? field->Text() : "";
}

void Label::SetTitle(std::string title) {
    if (const auto field = GetChild<TextField>("title")) field->SetText(std::move(title));
}

std::string Label::Icon() const {
    const auto loader = GetChild<Loader>("icon");
    return loader ? loader->Url() : "";
}

void Label::SetIcon(std::string url) {
    if (const auto loader = GetChild<Loader>("icon")) loader->SetUrl(std::move(url));
}

}  // namespace felt::ui
