#pragma once

#include <string>

#include "base/Text.h"
#include "engine/system/Prefs.h"

// A switch in the preferences, kept as the text "True" or "False".
namespace felt::StoredSwitch {

// On unless it says "false", in any letter case.
inline bool Read(const std::string& key) {
    return Text::ToLower(Text::Trim(engine::Prefs::GetString(key))) != "false";
}

inline void Save(const std::string& key, bool on) {
    engine::Prefs::SetString(key, Text::FromBool(on));
    engine::Prefs::Save();
}

}  // namespace felt::StoredSwitch
