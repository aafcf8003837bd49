/*
 * Applies the selected page to its followers, both when the page changes and when a follower is
 * added.
 */
#include "ui/Controller.h"

#include <algorithm>

#include "base/Error.h"

namespace felt::ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : mName(std::move(name)), mPages(std::move(pages)) {
    if (mPages.empty()) throw Error("the controller {} has no pages", mName);
}

int Controller::IndexOf(const std::string& page) const {
    const auto found = std::ranges::find(mPages, page);
    if (found == mPages.end()) throw Error("the controller {} has no page {}", mName, page);
    return static_cast<int>(found - mPages.begin());
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) throw Error("the controller {} has no page {}", mName, index);
    mSelected = index;
    for (Follower& follower : mFollowers) Apply(follower);
}

void Controller::AddFollower(Widget& child, std::vector<Look> looks) {
    Apply(mFollowers.emplace_back(Follower{Weak(&child), std::move(looks)}));
}

void Controller::Apply(Follower& follower) const {
    const auto child = follower.child.lock();
    // Followers are held weakly, so one whose child is gone is passed over.
    if (!child) return;
    const Look& look = follower.looks.at(mSelected);
    child->mOnPage = look.shown;
    // Adds only the difference to the shift applied before, so moves made elsewhere are kept: from
    // a shift of 10 to one of 25 the child moves by 15.
    child->mPosition += look.shift - std::exchange(follower.shift, look.shift);
}

}  // namespace felt::ui
