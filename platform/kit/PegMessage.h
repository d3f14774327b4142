// The kit message record and the message types the user interface uses.
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>
#include <cstring>

class PegThing;

// Message types. Numbers are part of the kit's contract with the user
// interface: they travel through queues, traces and scripts.
namespace PegMsg {
constexpr std::uint16_t kDestroy = 3;
constexpr std::uint16_t kSize = 4;
// Ends a dialog's modal execution; the data word is its result.
constexpr std::uint16_t kClose = 6;
constexpr std::uint16_t kHide = 7;
constexpr std::uint16_t kShow = 8;
constexpr std::uint16_t kPointerMove = 9;
constexpr std::uint16_t kPointerDown = 10;
constexpr std::uint16_t kPointerUp = 11;
constexpr std::uint16_t kDraw = 14;
constexpr std::uint16_t kPointerEnter = 19;
constexpr std::uint16_t kPointerExit = 20;
constexpr std::uint16_t kExit = 21;
constexpr std::uint16_t kTimer = 31;
constexpr std::uint16_t kKeyDown = 32;
constexpr std::uint16_t kKeyUp = 33;
constexpr std::uint16_t kCut = 34;
constexpr std::uint16_t kCopy = 35;
constexpr std::uint16_t kPaste = 36;
constexpr std::uint16_t kZoomBegin = 42;
constexpr std::uint16_t kZoomChange = 43;
constexpr std::uint16_t kZoomEnd = 44;
constexpr std::uint16_t kRotateBegin = 45;
constexpr std::uint16_t kRotateChange = 46;
constexpr std::uint16_t kRotateEnd = 47;
constexpr std::uint16_t kPanBegin = 48;
constexpr std::uint16_t kPanChange = 49;
constexpr std::uint16_t kPanEnd = 50;
constexpr std::uint16_t kTwoFingerTap = 51;
// Show an area: a scrolling panel brings the content rows `extra` (y) to
// `extra` + `data` (height) into view.
constexpr std::uint16_t kShowArea = 52;
constexpr std::uint16_t kWidgetDestroy = 16384;
}  // namespace PegMsg

// One kit message. The data word holds a timer id, a pointer state, a key
// code or a float (gestures). In key messages `rect.left` carries the
// modifier word; in pointer and gesture messages `rect.right` and
// `rect.bottom` carry the position delta.
struct PegMessage {
    std::uint16_t type{0};
    std::int32_t data{0};
    PegPoint point{};
    // Null: the object under the point (pointer types) or the presentation manager.
    PegThing* target{nullptr};
    std::int32_t extra{0};
    PegRect rect{0, 0, 0, 0};

    PegMessage() = default;
    explicit PegMessage(std::uint16_t messageType, PegThing* to = nullptr) : type(messageType), target(to) {}

    float getFloat() const
    {
        float value = 0.0f;
        std::memcpy(&value, &data, sizeof value);
        return value;
    }
    void setFloat(float value) { std::memcpy(&data, &value, sizeof value); }
};
