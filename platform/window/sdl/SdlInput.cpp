#include "window/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The next code point of UTF-8 `text` from `pos` on, which moves past it;
// -1 for a byte that starts no valid sequence (`pos` moves past that byte).
std::int32_t nextCodePoint(const unsigned char* text, std::size_t& pos)
{
    const unsigned char lead = text[pos++];
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    std::int32_t code = 0;
    std::int32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    for (int i = 0; i < length; ++i) {
        const unsigned char next = text[pos];
        if ((next & 0xC0) != 0x80) {
            return -1;  // cut short; the terminating 0 stops here as well
        }
        code = (code << 6) | (next & 0x3F);
        ++pos;
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return -1;
    }
    return code;
}

EWindowKey keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_DELETE:
        return EWindowKey::kDelete;
    case SDLK_INSERT:
        return EWindowKey::kInsert;
    case SDLK_HOME:
        return EWindowKey::kHome;
    case SDLK_END:
        return EWindowKey::kEnd;
    case SDLK_PAGEUP:
        return EWindowKey::kPageUp;
    case SDLK_PAGEDOWN:
        return EWindowKey::kPageDown;
    case SDLK_UP:
        return EWindowKey::kUp;
    case SDLK_DOWN:
        return EWindowKey::kDown;
    case SDLK_LEFT:
        return EWindowKey::kLeft;
    case SDLK_RIGHT:
        return EWindowKey::kRight;
    case SDLK_LALT:
    case SDLK_RALT:
        return EWindowKey::kAlt;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return EWindowKey::kControl;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return EWindowKey::kShift;
    case SDLK_CAPSLOCK:
        return EWindowKey::kCapsLock;
    case SDLK_NUMLOCKCLEAR:
        return EWindowKey::kNumLock;
    case SDLK_SCROLLLOCK:
        return EWindowKey::kScrollLock;
    case SDLK_TAB:
        return EWindowKey::kTab;
    default:
        break;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<EWindowKey>(static_cast<int>(EWindowKey::kF1) + (code - SDLK_F1));
    }
    return EWindowKey::kOther;
}

// The character a key gives by itself where no text event comes: control
// characters (Ctrl+letter, Return, Backspace, Escape).
std::uint8_t controlCharacterOf(SDL_Keycode code, const SWindowKeyStates& states)
{
    if (states.controlDown && code >= SDLK_a && code <= SDLK_z) {
        return static_cast<std::uint8_t>(code - SDLK_a + 1);
    }
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

}  // namespace

SWindowKeyStates currentSdlKeyStates()
{
    const SDL_Keymod mods = SDL_GetModState();
    SWindowKeyStates states;
    states.capsLockOn = (mods & KMOD_CAPS) != 0;
    states.altDown = (mods & KMOD_ALT) != 0;
    states.controlDown = (mods & KMOD_CTRL) != 0;
    states.numLockOn = (mods & KMOD_NUM) != 0;
    states.scrollLockOn = (mods & KMOD_SCROLL) != 0;
    states.shiftDown = (mods & KMOD_SHIFT) != 0;
    return states;
}

bool translateSdlEvent(const SDL_Event& sdlEvent, std::uint32_t windowId, SWindowEvent& event)
{
    using EKind = SWindowEvent::EKind;
    switch (sdlEvent.type) {
    case SDL_QUIT:
        event.kind = EKind::kClose;
        return true;
    case SDL_WINDOWEVENT:
        if (sdlEvent.window.windowID != windowId) {
            return false;
        }
        switch (sdlEvent.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            event.kind = EKind::kClose;
            return true;
        case SDL_WINDOWEVENT_MOVED:
            event.kind = EKind::kMoved;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            event.kind = EKind::kExpose;
            return true;
        default:
            return false;
        }
    case SDL_MOUSEMOTION:
        if (sdlEvent.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        event.kind = EKind::kPointerMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdlEvent.button.button != SDL_BUTTON_LEFT || sdlEvent.button.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        event.kind = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? EKind::kPointerDown : EKind::kPointerUp;
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        return true;
    case SDL_MOUSEWHEEL:
        if (sdlEvent.wheel.y == 0) {
            return false;
        }
        event.kind = EKind::kWheel;
        event.wheel = sdlEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdlEvent.wheel.y : sdlEvent.wheel.y;
        SDL_GetMouseState(&event.x, &event.y);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        event.keyStates = currentSdlKeyStates();
        event.key = keyOf(sdlEvent.key.keysym.sym);
        const bool down = sdlEvent.type == SDL_KEYDOWN;
        if (event.key == EWindowKey::kOther) {
            // Plain keys arrive as characters (text events); only control
            // characters are made here, on the press.
            const std::uint8_t character = controlCharacterOf(sdlEvent.key.keysym.sym, event.keyStates);
            if (!down || character == 0) {
                event.kind = EKind::kKeyUp;
                return !down;
            }
            event.kind = EKind::kCharacter;
            event.character = character;
            return true;
        }
        event.kind = down ? EKind::kKeyDown : EKind::kKeyUp;
        return true;
    }
    default:
        return false;
    }
}

std::vector<SWindowEvent> translateSdlText(const char* text, const SWindowKeyStates& keyStates)
{
    std::vector<SWindowEvent> characters;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t pos = 0;
    while (bytes[pos] != 0) {
        const std::int32_t code = nextCodePoint(bytes, pos);
        const auto character = static_cast<std::uint8_t>(code & 0xFF);
        // A character beyond Latin-1 must not turn into a control key
        // (U+1F603 would be Ctrl+C).
        if (code < 0 || character == 0 || (code > 0xFF && (character < 0x20 || character == 0x7F))) {
            continue;
        }
        SWindowEvent event;
        event.kind = SWindowEvent::EKind::kCharacter;
        event.character = character;
        event.keyStates = keyStates;
        characters.push_back(event);
    }
    return characters;
}

void CSdlTouchGestures::setWindowSize(int width, int height)
{
    m_width = width > 1 ? width : 1;
    m_height = height > 1 ? height : 1;
}

CSdlTouchGestures::SPoint CSdlTouchGestures::pixelOf(float x, float y) const
{
    return SPoint{std::round(static_cast<double>(x) * (m_width - 1)),
                  std::round(static_cast<double>(y) * (m_height - 1))};
}

SWindowEvent CSdlTouchGestures::step(EWindowGesture gesture, SPoint at, std::uint64_t argument) const
{
    SWindowEvent event;
    event.kind = SWindowEvent::EKind::kGesture;
    event.gesture = gesture;
    event.x = static_cast<int>(at.x);
    event.y = static_cast<int>(at.y);
    event.gestureArgument = argument;
    return event;
}

void CSdlTouchGestures::pair(SPoint& centre, double& distance) const
{
    auto it = m_fingers.begin();
    const SPoint a = it->second;
    const SPoint b = (++it)->second;
    centre = SPoint{std::round((a.x + b.x) / 2), std::round((a.y + b.y) / 2)};
    distance = std::hypot(a.x - b.x, a.y - b.y);
}

std::uint64_t CSdlTouchGestures::argumentNow() const
{
    SPoint centre;
    double distance = 0;
    pair(centre, distance);
    if (m_gesture != EWindowGesture::kRotate) {
        return static_cast<std::uint64_t>(std::lround(distance));
    }
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const double turn = std::clamp(m_turn, -kTwoPi, kTwoPi);
    return static_cast<std::uint64_t>(std::lround((turn + kTwoPi) / (2 * kTwoPi) * 0xFFFF));
}

std::vector<SWindowEvent> CSdlTouchGestures::take(const SDL_Event& sdlEvent, std::uint32_t windowId)
{
    std::vector<SWindowEvent> steps;
    switch (sdlEvent.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const SDL_TouchFingerEvent& finger = sdlEvent.tfinger;
        if (finger.touchId == SDL_MOUSE_TOUCHID || (finger.windowID != 0 && finger.windowID != windowId)) {
            return steps;
        }
        if (m_fingers.empty()) {
            m_touch = finger.touchId;
        } else if (finger.touchId != m_touch) {
            return steps;
        }
        if (sdlEvent.type == SDL_FINGERDOWN) {
            fingerDown(finger, steps);
        } else if (sdlEvent.type == SDL_FINGERUP) {
            fingerUp(finger, steps);
        } else {
            fingerMotion(finger, steps);
        }
        return steps;
    }
    case SDL_MULTIGESTURE:
        if (!m_fingers.empty() && sdlEvent.mgesture.touchId == m_touch) {
            multiGesture(sdlEvent.mgesture, steps);
        }
        return steps;
    default:
        return steps;
    }
}

void CSdlTouchGestures::fingerDown(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps)
{
    m_fingers[finger.fingerId] = pixelOf(finger.x, finger.y);
    switch (m_fingers.size()) {
    case 1:
        m_state = EState::kOneFinger;
        m_lastAt = m_fingers.begin()->second;
        steps.push_back(step(EWindowGesture::kPan, m_lastAt, 0));
        steps.back().gestureBegin = true;
        return;
    case 2:
        if (m_state == EState::kOneFinger) {
            steps.push_back(step(EWindowGesture::kPan, m_lastAt, 0));
            steps.back().gestureEnd = true;
        }
        m_state = EState::kTwoFingers;
        pair(m_startCentre, m_startDistance);
        m_turn = 0;
        return;
    default:
        endGesture(steps);
        m_state = EState::kWaitForRelease;
        return;
    }
}

void CSdlTouchGestures::fingerUp(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps)
{
    const auto it = m_fingers.find(finger.fingerId);
    if (it == m_fingers.end()) {
        return;
    }
    if (m_state == EState::kOneFinger) {
        steps.push_back(step(EWindowGesture::kPan, pixelOf(finger.x, finger.y), 0));
        steps.back().gestureEnd = true;
    } else {
        endGesture(steps);
    }
    m_fingers.erase(it);
    m_state = m_fingers.empty() ? EState::kIdle : EState::kWaitForRelease;
}

void CSdlTouchGestures::fingerMotion(const SDL_TouchFingerEvent& finger, std::vector<SWindowEvent>& steps)
{
    const auto it = m_fingers.find(finger.fingerId);
    if (it == m_fingers.end()) {
        return;
    }
    it->second = pixelOf(finger.x, finger.y);
    if (m_state == EState::kOneFinger) {
        m_lastAt = it->second;
        steps.push_back(step(EWindowGesture::kPan, m_lastAt, 0));
    }
}

void CSdlTouchGestures::multiGesture(const SDL_MultiGestureEvent& gesture, std::vector<SWindowEvent>& steps)
{
    if (gesture.numFingers != 2 || m_fingers.size() != 2 ||
        (m_state != EState::kTwoFingers && m_state != EState::kGesture)) {
        return;
    }
    m_turn += gesture.dTheta;
    SPoint centre;
    double distance = 0;
    pair(centre, distance);
    if (m_state == EState::kTwoFingers) {
        if (std::abs(distance - m_startDistance) >= kZoomPixels) {
            m_gesture = EWindowGesture::kZoom;
        } else if (std::abs(m_turn) >= kRotateRadians) {
            m_gesture = EWindowGesture::kRotate;
        } else if (std::hypot(centre.x - m_startCentre.x, centre.y - m_startCentre.y) >= kPanPixels) {
            m_gesture = EWindowGesture::kPan;
        } else {
            return;
        }
        m_state = EState::kGesture;
        if (m_gesture == EWindowGesture::kRotate) {
            // The turn counts from the gesture's begin.
            m_turn = 0;
        }
        steps.push_back(step(m_gesture, centre, argumentNow()));
        steps.back().gestureBegin = true;
    } else {
        steps.push_back(step(m_gesture, centre, argumentNow()));
    }
    m_lastAt = centre;
    m_lastArgument = steps.back().gestureArgument;
}

void CSdlTouchGestures::endGesture(std::vector<SWindowEvent>& steps)
{
    if (m_state == EState::kGesture) {
        steps.push_back(step(m_gesture, m_lastAt, m_lastArgument));
        steps.back().gestureEnd = true;
    }
}
