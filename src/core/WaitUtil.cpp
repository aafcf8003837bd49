/*
 * Routes each request through Share, which counts it and then returns either a fresh object or the
 * one in the given slot, filled on first use.
 */
#include "core/WaitUtil.h"

#include <bit>
#include <unordered_map>

namespace felt::ComUtil {
namespace {

using WaitPointer = std::shared_ptr<engine::WaitObject>;

// By the duration's bits, which unlike the duration itself are a sound key for NaN too.
std::unordered_map<uint32_t, WaitPointer> m_WaitForSeconds;
// These two slots are not touched by ClearWaitForSeconds.
WaitPointer _endOfFrame;
WaitPointer _fixedUpdate;

WaitPointer Share(WaitPointer& shared, engine::Wait wait) {
    ++m_InternalCounter;
    if (!m_IsEnabled) return std::make_shared<engine::WaitObject>(wait);
    if (!shared) shared = std::make_shared<engine::WaitObject>(wait);
    return shared;
}

}  // namespace

WaitPointer EndOfFrame() {
    return Share(_endOfFrame, engine::WaitEndOfFrame());
}

WaitPointer FixedUpdate() {
    return Share(_fixedUpdate, engine::WaitFixedUpdate());
}

WaitPointer GetWaitForSeconds(float seconds) {
    WaitPointer unshared;
    // Indexing adds an empty slot for Share to fill. With sharing off the map is left alone, so no
    // empty slots pile up.
    return Share(m_IsEnabled ? m_WaitForSeconds[std::bit_cast<uint32_t>(seconds)] : unshared,
                 engine::WaitSeconds(seconds));
}

void ClearWaitForSeconds() {
    m_WaitForSeconds.clear();
}

}  // namespace felt::ComUtil
