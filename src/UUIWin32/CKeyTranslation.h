// Turning the window's key input into kit key messages: the key table, the modifier word and the clipboard keys.
#pragma once

#include "kit/PegMessage.h"
#include "window/IWindowBackend.h"

#include <cstdint>
#include <optional>

namespace UUIWin32 {

// Keeps the modifier word of the last key and the key byte remembered from
// the last press (a release without a character of its own uses it).
class CKeyTranslation {
public:
    // The kit modifier word of `states`.
    static std::uint16_t modifierWord(const SWindowKeyStates& states);
    // The kit code of a named key (0 for `kOther`).
    static std::int32_t keyCode(EWindowKey key);

    // The kit message for one key event, or nothing when it is not handled.
    // `copyRequested` tells that the message is a copy (Ctrl+C).
    std::optional<PegMessage> translate(bool down, EWindowKey key, std::uint8_t character,
                                        const SWindowKeyStates& states, bool& copyRequested);

    std::uint16_t getLastModifiers() const { return m_lastModifiers; }

private:
    std::uint16_t m_lastModifiers{0};
    std::uint8_t m_rememberedKey{0};
};

}  // namespace UUIWin32
