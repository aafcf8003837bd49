/*
 * Lets scripts open and manage windows through UIMgr and work with BaseUI objects. A script passes
 * its window class as a table, and FactoryOf turns that into a factory UIMgr can call. ShowWindow
 * also carries the list of hidden windows to UIMgr and back.
 */
#include "presentation/UIMgr.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

// A class makes its instances with its `New`. What is no window counts as none.
UIMgr::WindowFactory FactoryOf(const ScriptTable& type) {
    // Without a class the factory is empty, and UIMgr still receives the script's own createFun.
    if (!type) return {};
    // The table is captured by value, so it stays reachable for as long as the factory does. New
    // is looked up on each call.
    return [type] { return type.GetFunction("New").Call<Value>().AsObject<BaseUI>(); };
}

void ShowWindow(UIMgr& self, const std::string& uiName, const ScriptTable& type,
                UIMgr::WindowFactory createFun, Value param, std::optional<UIMgr::Names>& hideWinds,
                bool hideDotDel, UIMgr::WindowCallback callback) {
    // UIMgr gets a shared copy it can change or keep; null means the script gave no list.
    const auto names = hideWinds ? std::make_shared<UIMgr::Names>(*hideWinds) : nullptr;
    self.ShowWindow(uiName, FactoryOf(type), std::move(createFun), std::move(param), names, hideDotDel,
                    std::move(callback));
    // Copies back what UIMgr changed before returning. Later changes do not reach the script.
    if (names) hideWinds = *names;
}

}  // namespace

void BindWindow(ScriptState& vm) {
    // The two defaults fill the last parameters of the ShowWindow function above: hideDotDel
    // becomes false and callback empty.
    Class<UIMgr, EventDispatcherNode>(vm, "UIMgr")
        .StaticProperty("Instance", &UIMgr::Instance)
        .Method("Init", &UIMgr::Init)
        .Method("GetWindow", &UIMgr::GetWindow)
        .Method("IsOpenWindow", &UIMgr::IsOpenWindow)
        .Method("GetAllOpenWindows", &UIMgr::GetAllOpenWindows)
        .Method("GetAllWindowsNum", &UIMgr::GetAllWindowsNum)
        .Method("ShowWindow", &ShowWindow, Defaults(false, nullptr))
        .Method("CloseWindow", &UIMgr::CloseWindow)
        .Method("DeleteWind", &UIMgr::DeleteWind)
        .Method("HideAllWindows", &UIMgr::HideAllWindows, Defaults(false))
        .Method("DeleteAllWindows", &UIMgr::DeleteAllWindows, Defaults(false))
        .Method("UpdateOpenWindowOnShow", &UIMgr::UpdateOpenWindowOnShow)
        .Method("UpdateOpenWindowLanguage", &UIMgr::UpdateOpenWindowLanguage)
        .Method("DoDestroy", &UIMgr::DoDestroy);

    Class<BaseUI, ui::Window>(vm, "BaseUI")
        .Field("eventMgr", &BaseUI::eventMgr)
        .Field("isShowPeak", &BaseUI::isShowPeak)
        .Field("isDotDel", &BaseUI::isDotDel)
        .Property("PackName", &BaseUI::PackName)
        .Property("ResName", &BaseUI::ResName)
        .Method("SetData", &BaseUI::SetData)
        .Method("GetData", &BaseUI::GetData)
        .Method("Refresh", &BaseUI::Refresh)
        .Method("UpdateLanguage", &BaseUI::UpdateLanguage);
}

}  // namespace felt::script
