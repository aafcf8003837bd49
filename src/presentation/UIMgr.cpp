/*
 * Keeps named windows in creation order and changes them through a queue. The calls that show,
 * hide or delete only append commands; OnUpdate takes one from the front, and Execute passes it to
 * the step that does the work. Window hooks can call back into this class while a step runs, so
 * the loops that run hooks go over copies, and the steps hold their own shared_ptr to the window.
 */
#include "presentation/UIMgr.h"

#include <algorithm>

#include "ui/Root.h"

namespace felt {
namespace {

void RaiseAndRefresh(BaseUI& window) {
    window.BringToFront();
    window.Refresh();
}

}  // namespace

UIMgr& UIMgr::Require() {
    if (!Instance()) throw Error("there is no window manager");
    return *Instance();
}

void UIMgr::Init(int designResolutionX, int designResolutionY) {
    ui::Root::Instance()->SetContentScaleFactor(designResolutionX, designResolutionY);
}

// The window found may already be disposed, since disposal alone doesn't unregister it. Execute
// therefore asks Exists before it shows one.
std::shared_ptr<BaseUI> UIMgr::GetWindow(const std::string& uiName) const {
    for (const auto& [name, window] : mUIArray) {
        if (name == uiName) return window;
    }
    return nullptr;
}

bool UIMgr::IsOpenWindow(const std::string& uiName) const {
    const auto window = GetWindow(uiName);
    return window && window->IsShowing();
}

UIMgr::Names UIMgr::GetAllOpenWindows() const {
    Names names;
    for (const auto& [name, window] : mUIArray) {
        if (window->IsShowing()) names.push_back(name);
    }
    return names;
}

void UIMgr::ShowWindow(const std::string& uiName, WindowFactory type, WindowFactory createFun, Value param,
                       std::shared_ptr<Names> hideWinds, bool hideDotDel, WindowCallback callback) {
    mCmds.push_back({.cmdType = CommandType::Show,
                     .uiName = uiName,
                     .param = std::move(param),
                     .createFun = std::move(createFun ? createFun : type),
                     .callback = std::move(callback)});
    if (!hideWinds) return;

    if (const auto own = std::ranges::find(*hideWinds, uiName); own != hideWinds->end()) {
        hideWinds->erase(own);
    }
    // Marks are checked now, but a name without a window stays in the list and is looked up again
    // when the command runs. The caller's own list is changed, as it is shared.
    std::erase_if(*hideWinds, [&](const std::string& name) {
        const auto window = GetWindow(name);
        return window && window->isDotDel && !hideDotDel;
    });
    mCmds.push_back({.cmdType = CommandType::HideList, .uinames = std::move(hideWinds)});
}

void UIMgr::CloseWindow(const std::string& uiName) {
    mCmds.push_back({CommandType::Hide, uiName});
}

void UIMgr::DeleteWind(const std::string& uiName) {
    mCmds.push_back({CommandType::Delete, uiName});
}

void UIMgr::HideAllWindows(bool isDotDel) {
    // Needs no copy of the registry, because CloseWindow only queues a command.
    for (const auto& [name, window] : mUIArray) {
        if (window->IsShowing() && (isDotDel || !window->isDotDel)) CloseWindow(name);
    }
}

void UIMgr::DeleteAllWindows(bool isDotDel) {
    for (const auto& [name, window] : mUIArray) {
        if (isDotDel || !window->isDotDel) DeleteWind(name);
    }
}

void UIMgr::UpdateOpenWindowOnShow() {
    ForEachOpenWindow(&BaseUI::Refresh);
}

void UIMgr::UpdateOpenWindowLanguage() {
    ForEachOpenWindow(&BaseUI::UpdateLanguage);
}

void UIMgr::DoDestroy() {
    OnDestroy();
    for (const auto& [name, window] : std::vector(mUIArray)) window->Dispose();
}

void UIMgr::OnUpdate() {
    EventDispatcherNode::OnUpdate();
    // Checked after the base update, so a command queued during that update can already run in
    // this call.
    if (mCmds.empty()) return;

    // Off the queue before it runs, so that a hook which runs this step itself takes the next one.
    CommandData command = std::move(mCmds.front());
    mCmds.pop_front();
    Guarded([&] { Execute(std::move(command)); });
}

void UIMgr::Execute(CommandData command) {
    const auto window = GetWindow(command.uiName);
    switch (command.cmdType) {
        case CommandType::Show:
            if (Exists(window)) return Show(window, command);
            // Goes back to the front, so that the window is made before later commands run: [Show
            // A, HideList] becomes [Create A, HideList], and the list is hidden on the third
            // update instead of the second.
            command.cmdType = CommandType::Create;
            command.isCallBack = false;
            return mCmds.push_front(std::move(command));
        case CommandType::Create:
            return Create(command);
        case CommandType::Hide:
            if (window) window->Hide();
            return;
        case CommandType::Delete:
            return Delete(command.uiName);
        case CommandType::HideList:
            return HideAtOnce(*command.uinames);
    }
}

void UIMgr::Create(const CommandData& command) {
    const auto window = command.createFun ? command.createFun() : nullptr;
    if (!Exists(window)) throw Error("the window \"{}\" could not be made", command.uiName);
    Delete(command.uiName);  // one that was disposed without a command still holds the name
    // Registered before it is shown, so that its hooks can find it by name and the last loop in
    // Show includes it.
    mUIArray.emplace_back(command.uiName, window);
    // A window that fails before it is initialised is taken out again; one that fails later stays
    // registered.
    if (!Guarded([&] { Show(window, command); }) && !window->IsInitialised()) Delete(command.uiName);
}

void UIMgr::Show(const std::shared_ptr<BaseUI>& window, const CommandData& command) {
    window->SetData(command.param);
    window->IsShowing() ? RaiseAndRefresh(*window) : window->Show();
    if (command.isCallBack && command.callback) command.callback(window);
    // Windows marked isShowPeak are raised again after each show, in creation order, so that the
    // window just shown doesn't cover them.
    ForEachOpenWindow([](BaseUI& open) {
        if (open.isShowPeak) RaiseAndRefresh(open);
    });
}

void UIMgr::Delete(const std::string& uiName) {
    const auto window = GetWindow(uiName);
    if (!window) return;
    // Guarded, so that a failing hide can't keep the window from being disposed and unregistered.
    Guarded([&] { window->HideImmediately(); });
    window->Dispose();
    // Searched for afresh by name and window together, because a hook may have changed the
    // registry since the lookup.
    std::erase(mUIArray, std::pair(uiName, window));
}

// Takes its own copy of the names, because the caller of ShowWindow shares the list and a hook
// could change it during the loop.
void UIMgr::HideAtOnce(Names names) {
    for (const std::string& name : names) {
        if (const auto window = GetWindow(name)) Guarded([&] { window->HideImmediately(); });
    }
}

// Over a copy, because a window's hook may run a step of the queue.
void UIMgr::ForEachOpenWindow(const std::function<void(BaseUI&)>& visit) {
    for (const auto& [name, window] : std::vector(mUIArray)) {
        if (window->IsShowing()) visit(*window);
    }
}

}  // namespace felt
