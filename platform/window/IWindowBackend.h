// The window back-end: shows the kit's frame buffer and hands over pointer, wheel, key and window input.
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>
#include <memory>
#include <string>

// Keys the back-end names; every other key arrives as its character only.
enum class EWindowKey : std::uint8_t {
    kOther,
    kDelete,
    kInsert,
    kHome,
    kEnd,
    kPageUp,
    kPageDown,
    kUp,
    kDown,
    kLeft,
    kRight,
    kAlt,
    kControl,
    kShift,
    kCapsLock,
    kNumLock,
    kScrollLock,
    kTab,
    kF1,  // F2 to F12 follow in order
    kF12 = kF1 + 11,
};

// Touch gestures, as the window recognises them from the fingers on the screen.
enum class EWindowGesture : std::uint8_t {
    kZoom,
    // Two fingers moved together (argument: their distance), or one finger
    // dragged (argument 0).
    kPan,
    kRotate,
};

// The lock and modifier keys at the time of a key event.
struct SWindowKeyStates {
    bool capsLockOn{false};
    bool altDown{false};
    bool controlDown{false};
    bool numLockOn{false};
    bool scrollLockOn{false};
    bool shiftDown{false};
};

struct SWindowEvent {
    enum class EKind : std::uint8_t {
        kPointerMove,
        kPointerDown,
        kPointerUp,
        kWheel,
        kKeyDown,
        kKeyUp,
        // A character typed (also control characters: Ctrl+C gives 3).
        kCharacter,
        kClose,
        // The window was moved; `x`, `y` its outer top-left corner.
        kMoved,
        // The window must be painted again.
        kExpose,
        // A touch gesture step at `x`, `y` (client coordinates).
        kGesture,
    };

    EKind kind{EKind::kPointerMove};
    // Client coordinates for pointer and wheel events.
    int x{0};
    int y{0};
    // Wheel: positive forward.
    int wheel{0};
    EWindowKey key{EWindowKey::kOther};
    std::uint8_t character{0};
    SWindowKeyStates keyStates{};
    // Gestures: the kind, whether this step begins or ends it, and its
    // argument: the fingers' distance in pixels (zoom, two-finger pan), or
    // the turn since the gesture began, t radians as (t + 2 pi) / (4 pi) x
    // 0xFFFF (rotate).
    EWindowGesture gesture{EWindowGesture::kZoom};
    bool gestureBegin{false};
    bool gestureEnd{false};
    std::uint64_t gestureArgument{0};
};

struct SWindowRequest {
    std::string caption;
    int width{0};
    int height{0};
    // Outer top-left corner; without one the window is centred.
    bool hasPosition{false};
    int x{0};
    int y{0};
};

// One window at a time; every operation but `wake` on the thread that opened it.
class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;

    virtual bool isHeadless() const = 0;
    // False with the reason in `error`.
    virtual bool open(const SWindowRequest& request, std::string& error) = 0;
    // Shows `area` of the picture (rows `stride` pixels apart).
    virtual void present(const PegColor* pixels, int stride, const PegRect& area) = 0;
    // The next waiting input event without waiting; false when none waits.
    virtual bool poll(SWindowEvent& event) = 0;
    // Waits until input arrives or `wake` is called.
    virtual void waitForInput() = 0;
    // Any thread: ends a `waitForInput`.
    virtual void wake() = 0;
    // The window's outer top-left corner; false when unknown.
    virtual bool getPosition(int& x, int& y) const = 0;
    // The pointer over the window: the hand, else the arrow. Without a
    // display nothing is shown.
    virtual void setHandCursor(bool /*hand*/) {}
};

// The SDL window when a display is named, else the headless back-end (no
// `DISPLAY` and no `WAYLAND_DISPLAY`, or `SDL_VIDEODRIVER=dummy`). A named
// display that does not answer shows only when the SDL window's `open` fails.
std::unique_ptr<IWindowBackend> createWindowBackend();
std::unique_ptr<IWindowBackend> createHeadlessWindowBackend();
// Whether `createWindowBackend` would choose the headless back-end.
bool isHeadlessEnvironment();
