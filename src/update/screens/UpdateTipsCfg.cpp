#include "update/screens/UpdateTipsCfg.h"

#include <string_view>

#include "engine/system/Prefs.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::UpdateTipsCfg {

const Tips enDats = {"Updates Notification", "Next time", "Update", "Exit", "Reacquire", "OK"};
const Tips cnDatas = {"更新提示", "暂不更新", "确定更新", "退出游戏", "重新获取", "确    定"};
const Tips arDatas = {"تحديث الإصدار", "مرة قادمة", "تحديث", "خروج", "استعادة", "نعم"};
const Tips tDatas = {"ประกาศการอัปเดต", "ยังไม่ต้องอัปเดต", "ยืนยัน", "ออกจากเกม", "รับใหม่", "ยืนยัน"};

namespace {

enum LangIndex { kArabic, kChinese, kEnglish, kThai, kLangIndexCount };

using Contents = std::array<const char*, kLangIndexCount>;

constexpr Contents getVerErr = {
    "[align=right]\n\n\n        فشل في الحصول على معلومات الإصدار! هل تريد استعادة ذلك الآن؟[/align]",
    "\n\n获取版本信息失败！是否重新获取？",
    "\n\nFailed to get version information! Reacquire it now?",
    "\n\nไม่สามารถรับข้อมูลเวอร์ชัน  จะรับใหม่หรือไม่",
};

constexpr Contents updateErr = {
    "[align=right]\n\n\n    !فشل التحديث. يرجى التحقق من الشبكة[/align]",
    "\n\n更新失败。请检测网络情况！",
    "\n\nUpdate failed. Please check your network connection!",
    "\n\nการอัปเดตล้มเหลว  กรุณาตรวจสอบเครือข่าย",
};

constexpr Contents updateEdn = {
    "\n\n[align=center]اكتمل التحديث ، يرجى إعادة تشغيل التطبيق![/align]",
    "\n\n[align=center]更新完成,请重启应用！[/align]",
    "\n\n[align=center]Update complete, please restart the application![/align]",
    "\n\n[align=center]การอัปเดตเสร็จ  โปรดรีสตาร์ทแอพ[/align]",
};

struct StepLabel {
    std::string_view key;
    const char* english;
    const char* turkish;
};

constexpr StepLabel kStepLabels[] = {
    {"LoadingScripts", "Loading scripts...", "Yükleniyor"},
    {"DessResources", "Decompressing resources...", "Kaynaklar açılıyor..."},
    {"GetVersion", "Getting version...", "Sürüm yükleniyor..."},
    {"CheckServerNode", "Check Server Node...", "Sunucuyu kontrol edin..."},
    {"LoadingScenes", "Loading scenes...", "Sahneler yükleniyor..."},
    {"CheckResources", "Checking resources...", "Checking resources..."},
    {"CheckUpdates", "Checking updates...", "Checking updates..."},
};

struct Language {
    std::string_view name;
    int32_t serverId;
    LangIndex index = kEnglish;
};

constexpr Language kDefaultLanguage = {"language_EN", 10};

constexpr Language kOtherLanguages[] = {
    {"language_CN", 40, kChinese}, {"language_AR", 1, kArabic}, {"language_TH", 36, kThai},
    {"language_IN", 111},          {"language_HD", 113},        {"language_BG", 114},
    {"language_UD", 115},          {"language_TL", 116},
};

std::string StoredName() {
    return engine::Prefs::GetString(HotUpdateRessMgr::Language);
}

const Language& StoredLanguage() {
    const std::string name = StoredName();
    for (const Language& language : kOtherLanguages) {
        if (language.name == name) return language;
    }
    return kDefaultLanguage;
}

}  // namespace

const Tips& GetTipsLangs() {
    constexpr std::array<const Tips*, kLangIndexCount> kTables = {&arDatas, &cnDatas, &enDats, &tDatas};
    return *kTables[StoredLanguage().index];
}

int GetLangIndex() {
    return StoredLanguage().index;
}

int32_t GetLangID() {
    return StoredLanguage().serverId;
}

std::string GetContentText(UpdateGameType idx) {
    const LangIndex language = StoredLanguage().index;
    if (idx == UpdateGameType::Error) return getVerErr[language];
    if (idx == UpdateGameType::LoadError) return updateErr[language];
    if (idx == UpdateGameType::UpdateEnd) return updateEdn[language];
    return {};
}

std::string GetLanguage(const std::string& key) {
    for (const StepLabel& label : kStepLabels) {
        if (label.key == key) return StoredName() == "language_TR" ? label.turkish : label.english;
    }
    return {};
}

}  // namespace felt::UpdateTipsCfg
