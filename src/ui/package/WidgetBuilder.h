#pragma once

#include <memory>
#include <string>

#include "ui/Component.h"
#include "ui/package/Package.h"

namespace felt::ui {

// Makes the widget that one item of a package describes. A failure says where in the item it lies.
class WidgetBuilder {
public:
    // A check loads nothing, and takes the items of other packages on trust.
    enum class Purpose { Check, Use };

    explicit WidgetBuilder(Purpose purpose) : mPurpose(purpose) {}

    std::shared_ptr<Widget> Build(Package& package, const std::string& itemName);

private:
    // These two give null for what a check takes on trust.
    std::shared_ptr<Widget> BuildWidget(Package& package, const Value& description, Vec2 parentSize);
    std::shared_ptr<Widget> BuildSource(Package& package, const std::string& source);

    std::shared_ptr<Widget> BuildImage(Package& package, const std::string& name) const;
    void BuildInside(Package& package, Component& component, const Value& description);
    void SetKey(Package& package, Widget& widget, const std::string& key, const Value& value) const;

    Purpose mPurpose;
    int mDepth = 0;
    int mCount = 0;
};

}  // namespace felt::ui
