/*
 * Turns one key event at a time into a kit message. The code comes from the key table, then from
 * the character, and for a release with neither from the byte remembered at the last press; a
 * press can then become a copy, cut or paste message. Calls must follow the order of the key
 * events, since a press replaces the remembered byte.
 */
#include "UUIWin32/CKeyTranslation.h"

namespace UUIWin32 {

namespace {

constexpr std::int32_t kCtrlC = 3;
constexpr std::int32_t kCtrlV = 22;
constexpr std::int32_t kCtrlX = 24;
constexpr std::int32_t kInsertCode = 601;
constexpr std::int32_t kTabCode = 9;
constexpr std::int32_t kFirstSystemCode = 256;

}  // namespace

std::uint16_t CKeyTranslation::modifierWord(const SWindowKeyStates& states)
{
    std::uint16_t word = 0;
    word |= states.capsLockOn ? 0x40 : 0;
    word |= states.altDown ? 0x08 : 0;
    word |= states.controlDown ? 0x04 : 0;
    word |= states.numLockOn ? 0x20 : 0;
    word |= states.scrollLockOn ? 0x10 : 0;
    // Shift sets both low bits, so Shift with Ctrl gives 0x07.
    word |= states.shiftDown ? 0x03 : 0;
    return word;
}

std::int32_t CKeyTranslation::keyCode(EWindowKey key)
{
    switch (key) {
    case EWindowKey::kDelete:
        return 600;
    case EWindowKey::kInsert:
        return 601;
    case EWindowKey::kHome:
        return 602;
    case EWindowKey::kEnd:
        return 603;
    case EWindowKey::kPageUp:
        return 604;
    case EWindowKey::kPageDown:
        return 605;
    case EWindowKey::kUp:
        return 606;
    case EWindowKey::kDown:
        return 607;
    case EWindowKey::kLeft:
        return 608;
    case EWindowKey::kRight:
        return 609;
    case EWindowKey::kAlt:
        return 610;
    case EWindowKey::kControl:
        return 611;
    case EWindowKey::kShift:
        return 612;
    case EWindowKey::kCapsLock:
        return 613;
    case EWindowKey::kNumLock:
        return 614;
    case EWindowKey::kScrollLock:
        return 615;
    default:
        break;
    }
    // Relies on F1 to F12 following one another in EWindowKey: F1 gives 650 and F12 gives 661.
    const int index = static_cast<int>(key) - static_cast<int>(EWindowKey::kF1);
    if (index >= 0 && index < 12) {
        return 650 + index;
    }
    return 0;
}

std::optional<PegMessage> CKeyTranslation::translate(bool down, EWindowKey key, std::uint8_t character,
                                                     const SWindowKeyStates& states, bool& copyRequested)
{
    copyRequested = false;
    m_lastModifiers = modifierWord(states);
    PegMessage message(down ? PegMsg::kKeyDown : PegMsg::kKeyUp);
    message.rect.left = static_cast<std::int16_t>(m_lastModifiers);
    std::int32_t code = keyCode(key);
    if (states.controlDown && key == EWindowKey::kTab) {
        code = kTabCode;
    }
    if (code == 0) {
        if (character != 0) {
            code = character;
        } else if (!down && m_rememberedKey != 0) {
            code = m_rememberedKey;
            // Used once: a second such release with no press in between gives no message.
            m_rememberedKey = 0;
        } else {
            return std::nullopt;
        }
    }
    if (down) {
        // Kept even when the Alt test below drops the message.
        m_rememberedKey = static_cast<std::uint8_t>(code & 0xFF);
        if (code == kCtrlC) {
            message.type = PegMsg::kCopy;
            copyRequested = true;
        } else if (code == kCtrlV) {
            message.type = PegMsg::kPaste;
        } else if (code == kCtrlX) {
            message.type = PegMsg::kCut;
        } else if (code == kInsertCode && states.controlDown) {
            // copyRequested stays false here, so Ctrl+Insert does not ask the caller for a picture
            // of the screen.
            message.type = PegMsg::kCopy;
        } else if (code == kInsertCode && states.shiftDown) {
            message.type = PegMsg::kPaste;
        }
    }
    // Alt with a named key gives nothing, for example Alt+F4 with code 653; characters stay below
    // 256 and pass.
    if (states.altDown && code >= kFirstSystemCode) {
        return std::nullopt;
    }
    message.data = code;
    return message;
}

}  // namespace UUIWin32
