#pragma once

#include <array>
#include <string>

#include "update/lists/UpdateType.h"

// The texts of the start-up screens, which appear before any script can bring its own. They follow the
// preference "Language" at each use, and fall back to English.
namespace felt::UpdateTipsCfg {

// The places in a table of prompt texts.
enum Tip { Title, Later, Update, Exit, Reacquire, OK, kTipCount };

using Tips = std::array<const char*, kTipCount>;

extern const Tips enDats;
extern const Tips cnDatas;
extern const Tips arDatas;
extern const Tips tDatas;

const Tips& GetTipsLangs();

// Arabic 0, Chinese 1, English 2, Thai 3.
int GetLangIndex();

// The web API's number for the language.
int32_t GetLangID();

// The body of a prompt of type Error, LoadError or UpdateEnd; empty for any other.
std::string GetContentText(UpdateGameType idx);

// The label of a step, such as "GetVersion"; empty for an unknown key.
std::string GetLanguage(const std::string& key);

}  // namespace felt::UpdateTipsCfg
