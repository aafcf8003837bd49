#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Widget.h"

namespace felt::ui {

// A switch between a component's pages, which shows, hides and moves the children that follow it.
class Controller : public Object {
public:
    // How one child looks on one page.
    struct Look {
        bool shown = true;
        Vec2 shift{0};
    };

    // Throws when there are no pages. The first is selected.
    Controller(std::string name, std::vector<std::string> pages);

    const std::string& Name() const { return mName; }
    int PageCount() const { return static_cast<int>(mPages.size()); }

    // These throw when there is no such page.
    int IndexOf(const std::string& page) const;
    void SetSelectedIndex(int index);
    void SetSelectedPage(const std::string& page) { SetSelectedIndex(IndexOf(page)); }

    int SelectedIndex() const { return mSelected; }
    const std::string& SelectedPage() const { return mPages[mSelected]; }

    // `looks` has one entry a page.
    void AddFollower(Widget& child, std::vector<Look> looks);

private:
    struct Follower {
        std::weak_ptr<Widget> child;
        std::vector<Look> looks;
        Vec2 shift{0};
    };

    void Apply(Follower& follower) const;

    std::string mName;
    std::vector<std::string> mPages;
    std::vector<Follower> mFollowers;
    int mSelected = 0;
};

}  // namespace felt::ui
