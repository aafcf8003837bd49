/*
 * Registers the image loader, as an extension of the UI loader, and a ComUtil table of picture
 * functions for gallery, local files and screen capture. The loader needs an instance for its load
 * methods, while its cache functions are called on the class.
 */
#include "presentation/ImageUtil.h"
#include "presentation/images/UiLoaderExtension.h"
#include "script/binding/Class.h"
#include "ui/Component.h"

namespace felt::script {

void BindPicture(ScriptState& vm) {
    using Loader = UiLoaderExtension;
    // IsGlobl and IsCache go through setters, unlike lcb, which is written directly. The three
    // class functions take false for an omitted last argument.
    Class<Loader, ui::Loader>(vm, "UiLoaderExtension")
        .Constructors<Loader()>()
        .Field("lcb", &Loader::lcb)
        .Property("IsGlobl", &Loader::IsGlobl, &Loader::SetIsGlobl)
        .Property("IsCache", &Loader::IsCache, &Loader::SetIsCache)
        .Method("IsUIFile", &Loader::IsUIFile)
        .Method("LoadCallBack", &Loader::LoadCallBack)
        .Function("RemoveLoadData", &Loader::RemoveLoadData, Defaults(false))
        .Function("SetUrlGlobal", &Loader::SetUrlGlobal, Defaults(false))
        .Function("JumpSceneCloseTexture", &Loader::JumpSceneCloseTexture, Defaults(false));

    // The render bindings register further functions under the same table name, so look there as
    // well before adding one.
    Table(vm, "ComUtil")
        .Function("SelectLoaderGalleryImage", &ComUtil::SelectLoaderGalleryImage)
        .Function("GetGalleryImage", &ComUtil::GetGalleryImage)
        .Function("PostImage", &ComUtil::PostImage)
        .Function("SaveLocalImage", &ComUtil::SaveLocalImage)
        .Function("GetGalleryImageBytesByPath", &ComUtil::GetGalleryImageBytesByPath)
        .Function("LoadLocalImage", &ComUtil::LoadLocalImage)
        .Function("ScreenCapture", &ComUtil::ScreenCapture)
        .Function("duplicateTexture", &ComUtil::duplicateTexture);
}

}  // namespace felt::script
