#pragma once

#include <cstdint>
#include <memory>

#include "engine/frame/Routine.h"

// Wait objects for routines, shared rather than made anew each time. Main thread only.
namespace felt::ComUtil {

// When off, every request gets an object of its own.
inline bool m_IsEnabled = true;
// How many have been asked for.
inline uint32_t m_InternalCounter = 0;

std::shared_ptr<engine::WaitObject> EndOfFrame();
std::shared_ptr<engine::WaitObject> FixedUpdate();
std::shared_ptr<engine::WaitObject> GetWaitForSeconds(float seconds);
void ClearWaitForSeconds();

}  // namespace felt::ComUtil
