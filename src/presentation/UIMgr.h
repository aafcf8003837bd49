#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcherNode.h"
#include "presentation/BaseUI.h"

namespace felt {

// The windows by name, and the queue of commands on them, of which at most one completes each frame. A
// command that fails is logged and dropped. Also the bus of the events that go to the scripts, and the host
// of other classes' routines. Main thread only.
class UIMgr : public EventDispatcherNode, public SingleInstance<UIMgr> {
public:
    // Makes a window; a window class is the factory of its instances.
    using WindowFactory = std::function<std::shared_ptr<BaseUI>()>;
    using WindowCallback = std::function<void(const std::shared_ptr<BaseUI>&)>;
    using Names = std::vector<std::string>;

    // The instance; throws when there is none.
    static UIMgr& Require();

    void Init(int designResolutionX, int designResolutionY);

    // Null when none is registered under that name.
    std::shared_ptr<BaseUI> GetWindow(const std::string& uiName) const;
    bool IsOpenWindow(const std::string& uiName) const;
    // In the order of their creation.
    Names GetAllOpenWindows() const;
    int GetAllWindowsNum() const { return static_cast<int>(mUIArray.size()); }

    // Shows the window of that name. When there is none, `createFun` or else the class `type` makes it, which
    // takes a frame more and skips `callback`.
    //
    // A frame later the windows then in `hideWinds` are hidden without animation. This call takes the window
    // itself out of that list, and, unless `hideDotDel` is set, those that are marked isDotDel.
    void ShowWindow(const std::string& uiName, WindowFactory type, WindowFactory createFun = {},
                    Value param = {}, std::shared_ptr<Names> hideWinds = nullptr, bool hideDotDel = false,
                    WindowCallback callback = {});

    // Hides it with its animation; it stays registered.
    void CloseWindow(const std::string& uiName);
    void DeleteWind(const std::string& uiName);

    // With `isDotDel` these also take the windows that are so marked.
    void HideAllWindows(bool isDotDel = false);
    void DeleteAllWindows(bool isDotDel = false);

    // These two act at once.
    void UpdateOpenWindowOnShow();
    void UpdateOpenWindowLanguage();

    // Disposes every window, and leaves the registry and the queue as they are.
    void DoDestroy();

    void OnCreate() override { SetInstance(); }
    void OnUpdate() override;

private:
    enum class CommandType { Create, Show, Hide, Delete, HideList };

    struct CommandData {
        CommandType cmdType;
        std::string uiName;
        Value param;
        WindowFactory createFun;
        std::shared_ptr<Names> uinames;
        WindowCallback callback;
        bool isCallBack = true;
    };

    void Execute(CommandData command);
    void Create(const CommandData& command);
    void Show(const std::shared_ptr<BaseUI>& window, const CommandData& command);
    void Delete(const std::string& uiName);
    void HideAtOnce(Names names);
    void ForEachOpenWindow(const std::function<void(BaseUI&)>& visit);

    std::vector<std::pair<std::string, std::shared_ptr<BaseUI>>> mUIArray;
    std::deque<CommandData> mCmds;
};

}  // namespace felt
