// Turning the window's touch gesture steps into kit gesture messages or touch actions.
#pragma once

#include "kit/PegMessage.h"
#include "window/IWindowBackend.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace UUIWin32 {

// What one gesture step gives: a kit message to post, or touch actions
// (`CMsgPDCPointingStateChanged` actions with button 1 at `x`, `y`) for a
// one-finger pan.
struct SGestureResult {
    std::optional<PegMessage> message;
    std::vector<std::int32_t> touchActions;
    int x{0};
    int y{0};
};

// Keeps the location and the argument of the previous step (whatever its
// kind) and whether a rotation has just begun. Kit messages carry the
// location as position and its change since the previous step in
// `rect.right` and `rect.bottom`; the data word is a float.
class CGestureTranslation {
public:
    SGestureResult translate(const SWindowEvent& step);

private:
    int m_lastX{0};
    int m_lastY{0};
    std::uint64_t m_lastArgument{0};
    bool m_rotateBegun{false};
};

}  // namespace UUIWin32
