/*
 * Maps one SDL event to at most one `SWindowEvent` and returns whether there is anything to pass
 * on. `translateSdlEvent` writes only the fields its event kind uses, so the caller hands in a
 * freshly initialised event and reads it only when the result is true. A key goes through `keyOf`
 * first; one without a name there can still give a control character through `controlCharacterOf`,
 * while printable characters come from text events. Modifier states are SDL's at the time of
 * translation, not taken from the event.
 */
#include "window/SdlInput.h"

namespace {

SWindowKeyStates currentKeyStates()
{
    const SDL_Keymod mods = SDL_GetModState();
    SWindowKeyStates states;
    states.capsLockOn = (mods & KMOD_CAPS) != 0;
    // `KMOD_ALT`, `KMOD_CTRL` and `KMOD_SHIFT` each combine the left and right key, so either side
    // sets the flag.
    states.altDown = (mods & KMOD_ALT) != 0;
    states.controlDown = (mods & KMOD_CTRL) != 0;
    states.numLockOn = (mods & KMOD_NUM) != 0;
    states.scrollLockOn = (mods & KMOD_SCROLL) != 0;
    states.shiftDown = (mods & KMOD_SHIFT) != 0;
    return states;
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
    // The function keys are consecutive in both enumerations, so the distance from F1 carries
    // over: F5 is 4 past `SDLK_F1` and becomes `kF1` + 4.
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<EWindowKey>(static_cast<int>(EWindowKey::kF1) + (code - SDLK_F1));
    }
    return EWindowKey::kOther;
}

// The character a key gives by itself where no text event comes: control
// characters (Ctrl+letter, Return, Backspace, Escape).
std::uint8_t controlCharacterOf(SDL_Keycode code, const SWindowKeyStates& states)
{
    // SDL's letter key codes are the lower-case characters, whatever Shift says, so Ctrl+C gives
    // 99 - 97 + 1 = 3 and Ctrl+Z gives 26.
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
            // `x` and `y` stay untouched here; `CSdlWindow::translate` fills them in from
            // `getPosition`.
            event.kind = EKind::kMoved;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            event.kind = EKind::kExpose;
            return true;
        default:
            return false;
        }
    case SDL_MOUSEMOTION:
        event.kind = EKind::kPointerMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdlEvent.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        event.kind = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? EKind::kPointerDown : EKind::kPointerUp;
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        return true;
    case SDL_MOUSEWHEEL:
        // A purely sideways wheel step has no vertical part and is dropped.
        if (sdlEvent.wheel.y == 0) {
            return false;
        }
        event.kind = EKind::kWheel;
        // SDL reports reversed values in the flipped direction; negating restores positive
        // forward, so a flipped -2 becomes 2.
        event.wheel = sdlEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdlEvent.wheel.y : sdlEvent.wheel.y;
        SDL_GetMouseState(&event.x, &event.y);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        event.keyStates = currentKeyStates();
        event.key = keyOf(sdlEvent.key.keysym.sym);
        const bool down = sdlEvent.type == SDL_KEYDOWN;
        if (event.key == EWindowKey::kOther) {
            // Plain keys arrive as characters (text events); only control
            // characters are made here, on the press.
            const std::uint8_t character = controlCharacterOf(sdlEvent.key.keysym.sym, event.keyStates);
            // A press without a control character returns false, because its character, if any,
            // arrives as text. A release is passed on as `kKeyUp` with `kOther`, also for Return
            // or Escape, whose press became a character.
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
    case SDL_TEXTINPUT: {
        const auto first = static_cast<std::uint8_t>(sdlEvent.text.text[0]);
        // SDL text is UTF-8 and only its first byte is read: 0 means empty text, and 0x80 or above
        // belongs to a multi-byte character (0xC3 begins é), so only ASCII gets through.
        if (first == 0 || first >= 0x80) {
            return false;
        }
        event.kind = EKind::kCharacter;
        event.character = first;
        event.keyStates = currentKeyStates();
        return true;
    }
    default:
        return false;
    }
}
