#pragma once

#include <cstdint>
#include <map>
#include <string>

// The app ids of outside services, by channel. They come from the settings at first use, where one that
// is absent reads as empty; the scripts may replace each table. Main thread only.
namespace felt::WXConstant {

using Table = std::map<int32_t, std::string>;

Table& WXAPPIDS();
Table& TransferWXAPPIDS();
Table& XLAppID();
Table& UMengAppID();
Table& UMengPushSecret();

}  // namespace felt::WXConstant
