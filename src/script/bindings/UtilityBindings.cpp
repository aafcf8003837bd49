/*
 * Binds the general helpers: most go into the ComUtil table in three groups, then come two GamUtil
 * constants and the GameFlag class. The two subclass tests are written here, because they work on
 * the binding layer's own class records. BindUtility runs the groups in turn, and each opens
 * ComUtil again by name and adds to it.
 */
#include <algorithm>

#include "core/GamUtil.h"
#include "core/GameFlag.h"
#include "core/SeatUtil.h"
#include "core/SystemUtil.h"
#include "core/TextUtil.h"
#include "core/WaitUtil.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

// Tells whether baseType is found in the lineage of toCheck. Argument order matters: the base
// comes first, and swapping the two asks the opposite question.
bool IsSubClassOf(ClassName baseType, ClassName toCheck) {
    // Records are compared by address, so two classes with equal names are still different.
    // toCheck.info is followed and must not be null, while baseType.info is only compared.
    return std::ranges::count(toCheck.info->Lineage(), baseType.info) > 0;
}

// The root class does not count. A template is a plain table, and its instances' names begin with its own.
bool IsSubClassOfRawGeneric(ClassName generic, ClassName toCheck) {
    // Walks the lineage and stops at the first level that matches; an empty lineage gives false.
    return std::ranges::any_of(toCheck.info->Lineage(), [generic](const ClassInfo* level) {
        // An exact match decides the level at once. Returning here for Object too keeps the root
        // from reaching the name test below, where its own name would count as a prefix of itself.
        if (level == generic.info) return level != sKey<Object>.info;
        // Only a record without a key is compared by name. A plain table named "Pool" matches a
        // level named "Pool<Card>", but a bound class, which has a key, matches by identity alone.
        return !generic.info->key && level->name.starts_with(generic.info->name);
    });
}

void BindText(ScriptState& vm) {
    // mStringBuilder is bound by address, so scripts and C++ work on the same object, and what one
    // side leaves in it the other side finds.
    Table(vm, "ComUtil")
        .Variable("mStringBuilder", &ComUtil::mStringBuilder)
        .Function("GetUTF8StringTrimZero", &ComUtil::GetUTF8StringTrimZero)
        .Function("GetVerticalString", &ComUtil::GetVerticalString)
        .Function("isNull", &ComUtil::isNull)
        .Function("String2Unicode", &ComUtil::String2Unicode)
        .Function("StringToUnicode", &ComUtil::StringToUnicode)
        .Function("UnicodeToString", &ComUtil::UnicodeToString)
        .Function("String2UTF8Unicode", &ComUtil::String2UTF8Unicode)
        .Function("String2UTF16Unicode", &ComUtil::String2UTF16Unicode)
        .Function("IsSupportRTL", &ComUtil::IsSupportRTL)
        .Function("ContainsArabicLetters", &ComUtil::ContainsArabicLetters)
        .Function("GetNumberLen", &ComUtil::GetNumberLen)
        .Function("md5", &ComUtil::md5)
        .Function("Base64Encode", &ComUtil::Base64Encode)
        .Function("Base64Decode", &ComUtil::Base64Decode)
        .Function("Compress", &ComUtil::Compress)
        .Function("Deompress", &ComUtil::Deompress)
        .Function("UncompressByType", &ComUtil::UncompressByType);
}

void BindClockFilesAndDevice(ScriptState& vm) {
    // The two subclass entries point to the functions at the top, not to members of ComUtil.
    // GetRandIn0_1 may be called without its last argument, which is then 0.
    Table(vm, "ComUtil")
        .Function("GetTimeStamp", &ComUtil::GetTimeStamp)
        .Function("GetTimeStampMilliseconds", &ComUtil::GetTimeStampMilliseconds)
        .Function("TimestampToTime", &ComUtil::TimestampToTime)
        .Function("ReadAllText", &ComUtil::ReadAllText)
        .Function("WriteAllText", &ComUtil::WriteAllText)
        .Function("QuitGame", &ComUtil::QuitGame)
        .Function("SetTimeScale", &ComUtil::SetTimeScale)
        .Function("GetSystemLanguage", &ComUtil::GetSystemLanguage)
        .Function("ReadCpuInfo", &ComUtil::ReadCpuInfo)
        .Function("GetRandIn0_1", &ComUtil::GetRandIn0_1, Defaults(0))
        .Function("IsSubClassOf", IsSubClassOf)
        .Function("IsSubClassOfRawGeneric", IsSubClassOfRawGeneric);
}

void BindWaitsAndSeats(ScriptState& vm) {
    // The two Variables are shared with C++ through their addresses. EndOfFrame and FixedUpdate
    // are read like values, but each read runs a C++ getter.
    Table(vm, "ComUtil")
        .Variable("m_IsEnabled", &ComUtil::m_IsEnabled)
        .Variable("m_InternalCounter", &ComUtil::m_InternalCounter)
        .StaticProperty("EndOfFrame", &ComUtil::EndOfFrame)
        .StaticProperty("FixedUpdate", &ComUtil::FixedUpdate)
        .Function("GetWaitForSeconds", &ComUtil::GetWaitForSeconds)
        .Function("ClearWaitForSeconds", &ComUtil::ClearWaitForSeconds)
        .Function("ServerToLocal", &ComUtil::ServerToLocal)
        .Function("ServerToLocal_5", &ComUtil::ServerToLocal_5)
        .Function("LocalToServerPos", &ComUtil::LocalToServerPos)
        .Function("LocalToServerPos_5", &ComUtil::LocalToServerPos_5);
}

}  // namespace

void BindUtility(ScriptState& vm) {
    BindText(vm);
    BindClockFilesAndDevice(vm);
    BindWaitsAndSeats(vm);

    // Constant is given the value itself, where Variable is given an address.
    Table(vm, "GamUtil")
        .Constant("CenterPivot", GamUtil::CenterPivot)
        .Constant("UIStartScale", GamUtil::UIStartScale);

    // Scripts can start from an empty call or from an int64_t. Assigning Value goes through
    // SetValue.
    Class<GameFlag>(vm, "GameFlag")
        .Constructors<GameFlag(), GameFlag(int64_t)>()
        .Property("Value", &GameFlag::Value, &GameFlag::SetValue)
        .Method("AddFlag", &GameFlag::AddFlag)
        .Method("RemoveFlag", &GameFlag::RemoveFlag)
        .Method("ModifyFlag", &GameFlag::ModifyFlag)
        .Method("HasFlag", &GameFlag::HasFlag);
}

}  // namespace felt::script
