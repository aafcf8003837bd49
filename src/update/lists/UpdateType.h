#pragma once

#include <cstdint>

namespace felt {

// How a version reaches the device. A server may send any number here.
enum class UpdateGameType : int32_t {
    None = 0,
    First = 1,         // every bundle of the list
    Optional = 2,      // the player may put it off
    Silent = 3,        // the player is not asked
    Increment = 4,     // the player takes it or leaves the game
    WholePackage = 5,  // a new app
    // These three only select the text and the buttons of a prompt.
    Error = 6,
    LoadError = 7,
    UpdateEnd = 8,
};

// The file lists' name for the values up to WholePackage.
using HotUpdateType = UpdateGameType;

// The web API's codes for the same, as the update reports carry them.
enum class PhpUpdateGameType : int32_t {
    None = 0,
    WholeForce = 1,
    WholeNoForce = 2,
    Increment = 3,
    Optional = 4,
    Silent = 5,
};

}  // namespace felt
