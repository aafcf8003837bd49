/*
 * Registers two text converters with the script VM under their C++ names. The first is reached
 * through its static Instance property, as no constructor is registered for it; the second has a
 * constructor without arguments, so scripts create their own objects.
 */
#include "presentation/text/UnicodeToBangla.h"
#include "presentation/text/UnicodeToKrutidev.h"
#include "script/binding/Class.h"

namespace felt::script {

void BindLegacyText(ScriptState& vm) {
    Class<UnicodeToBangla>(vm, "UnicodeToBangla")
        .StaticProperty("Instance", &UnicodeToBangla::Instance)
        .Method("UnicodeConvert", &UnicodeToBangla::UnicodeConvert)
        .Method("Convert2Unicode", &UnicodeToBangla::Convert2Unicode);

    Class<UnicodeToKrutidev>(vm, "UnicodeToKrutidev")
        .Constructors<UnicodeToKrutidev()>()
        .Method("UnicodeToKrutiDev", &UnicodeToKrutidev::UnicodeToKrutiDev)
        .Method("ReplaceFirstOccurrence", &UnicodeToKrutidev::ReplaceFirstOccurrence)
        .Method("ChangeHindiGlyph", &UnicodeToKrutidev::ChangeHindiGlyph)
        .Method("HindiFixer", &UnicodeToKrutidev::HindiFixer);
}

}  // namespace felt::script
