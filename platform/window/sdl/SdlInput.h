// Turning SDL input events into the window back-end's events.
#pragma once

#include "window/IWindowBackend.h"

#include <SDL2/SDL.h>

#include <map>
#include <vector>

// False for events that carry nothing for the user interface. Mouse events
// SDL makes from touches are dropped: the touch gestures carry the fingers.
// Text events are not handled here: see `translateSdlText`.
bool translateSdlEvent(const SDL_Event& sdlEvent, std::uint32_t windowId, SWindowEvent& event);

// The characters of a text event's UTF-8 text, in order, one character event
// per character carrying the low byte of its code point (the kit's key code
// of a typed character is one byte; Latin-1 characters keep their code). A
// character whose low byte is 0, one beyond Latin-1 whose low byte is a
// control character, and bytes that are not UTF-8 give nothing.
std::vector<SWindowEvent> translateSdlText(const char* text, const SWindowKeyStates& keyStates);
// The lock and modifier keys as SDL knows them now.
SWindowKeyStates currentSdlKeyStates();

// Turns the fingers on the window into gesture steps. One finger is a pan
// with argument 0 (a drag, as with the left button); a second finger ends
// it. Two fingers become one gesture for the whole touch: zoom, rotate or
// pan, whichever moves past its threshold first in SDL's multi-finger
// gesture events; lifting a finger or adding a third ends it.
class CSdlTouchGestures {
public:
    // Fingers come in window fractions; steps go out in pixels of this size.
    void setWindowSize(int width, int height);
    // The gesture steps of one SDL event (none for other events).
    std::vector<SWindowEvent> take(const SDL_Event& sdlEvent, std::uint32_t windowId);

    // Movement that decides a two-finger gesture.
    static constexpr double kZoomPixels = 8.0;
    static constexpr double kPanPixels = 8.0;
    static constexpr double kRotateRadians = 0.15;

private:
    enum class EState : std::uint8_t { kIdle, kOneFinger, kTwoFingers, kGesture, kWaitForRelease };
    struct SPoint {
        double x{0};
        double y{0};
    };

    SPoint pixelOf(float x, float y) const;
    SWindowEvent step(EWindowGesture gesture, SPoint at, std::uint64_t argument) const;
    // The two fingers' centre and distance.
    void pair(SPoint& centre, double& distance) const;
    std::uint64_t argumentNow() const;
    void fingerDown(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps);
    void fingerUp(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps);
    void fingerMotion(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps);
    void multiGesture(const SDL_MultiGestureEvent& gesture, std::vector<SWindowEvent>& steps);
    void endGesture(std::vector<SWindowEvent>& steps);

    int m_width{1};
    int m_height{1};
    EState m_state{EState::kIdle};
    SDL_TouchID m_touch{0};
    std::map<SDL_FingerID, SPoint> m_fingers;
    EWindowGesture m_gesture{EWindowGesture::kZoom};
    SPoint m_startCentre{};
    double m_startDistance{0};
    double m_turn{0};
    SPoint m_lastAt{};
    std::uint64_t m_lastArgument{0};
};
