/*
 * Turns touch gesture steps, one at a time, into a kit gesture message or a list of touch actions.
 * Zoom, rotation and a pan with a non-zero argument give a message; a pan whose argument is zero
 * gives press, move and release actions instead. Factors, angles and position changes are relative
 * to the step before, which the object stores at the end of each call, so the steps must come in
 * order and through one object.
 */
#include "UUIWin32/CGestureTranslation.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UUIWin32 {

namespace {

// A step marked as both begin and end counts as begin.
std::uint16_t typeOf(const SWindowEvent& step, std::uint16_t begin, std::uint16_t change, std::uint16_t end)
{
    if (step.gestureBegin) {
        return begin;
    }
    return step.gestureEnd ? end : change;
}

const char* nameOf(EWindowGesture gesture)
{
    switch (gesture) {
    case EWindowGesture::kZoom:
        return "GID_ZOOM";
    case EWindowGesture::kPan:
        return "GID_PAN";
    case EWindowGesture::kRotate:
        return "GID_ROTATE";
    }
    return "";
}

}  // namespace

SGestureResult CGestureTranslation::translate(const SWindowEvent& step)
{
    TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kInfo, TCSI::kDefault, "DecodeGesture");
    TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kInfo, TCSI::kDefault, nameOf(step.gesture));
    SGestureResult result;
    result.x = step.x;
    result.y = step.y;
    const auto current = static_cast<std::uint32_t>(step.gestureArgument);
    const auto previous = static_cast<std::uint32_t>(m_lastArgument);
    PegMessage message;
    message.point = PegPoint{static_cast<std::int16_t>(step.x), static_cast<std::int16_t>(step.y)};
    message.rect.right = static_cast<std::int16_t>(step.x - m_lastX);
    message.rect.bottom = static_cast<std::int16_t>(step.y - m_lastY);
    switch (step.gesture) {
    case EWindowGesture::kZoom: {
        message.type = typeOf(step, PegMsg::kZoomBegin, PegMsg::kZoomChange, PegMsg::kZoomEnd);
        float factor = 1.0f;
        // Without a usable previous argument the factor stays 1, which also keeps a zero out of
        // the division. From 200 to 250 the factor is 1.25.
        if (!step.gestureBegin && previous != 0 && previous != current) {
            factor = static_cast<float>(current) / static_cast<float>(previous);
        }
        message.setFloat(factor);
        result.message = message;
        break;
    }
    case EWindowGesture::kPan:
        if (current != 0) {
            message.type = typeOf(step, PegMsg::kPanBegin, PegMsg::kPanChange, PegMsg::kPanEnd);
            message.setFloat(static_cast<float>(current));
            result.message = message;
            break;
        }
        // One finger drags as the left button would.
        if (step.gestureBegin) {
            result.touchActions.push_back(PDCI::CMsgPDCPointingStateChanged::kPressed);
        } else if (step.x != m_lastX || step.y != m_lastY) {
            result.touchActions.push_back(PDCI::CMsgPDCPointingStateChanged::kMoved);
        }
        // Not an else branch: a last step that also moved gives the move first and then the
        // release.
        if (step.gestureEnd) {
            result.touchActions.push_back(PDCI::CMsgPDCPointingStateChanged::kReleased);
        }
        break;
    case EWindowGesture::kRotate: {
        message.type = typeOf(step, PegMsg::kRotateBegin, PegMsg::kRotateChange, PegMsg::kRotateEnd);
        float degrees = 0.0f;
        if (step.gestureBegin) {
            m_rotateBegun = true;
        } else if (m_rotateBegun) {
            // The first step after the begin reports 0 degrees as well; differences count from the
            // step after that.
            m_rotateBegun = false;
        } else {
            constexpr double kPi = 3.14159265;
            // Read back as signed, a falling argument gives a negative difference: 300 to 200 is
            // -100.
            const auto delta = static_cast<std::int32_t>(current - previous);
            degrees = static_cast<float>(-((delta / 65535.0) * 4.0 * kPi - 6.2831853) * 180.0 / kPi);
        }
        message.setFloat(degrees);
        result.message = message;
        break;
    }
    }
    m_lastX = step.x;
    m_lastY = step.y;
    m_lastArgument = step.gestureArgument;
    return result;
}

}  // namespace UUIWin32
