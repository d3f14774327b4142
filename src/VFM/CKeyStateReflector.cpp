/*
 * Keeps the last reported state of one key for one function and has the delegator evaluate the
 * function after each event.
 */
#include "VFM/CKeyStateReflector.h"

#include "VFM/CVirtualFunctionDelegator.h"

namespace VFM {

CKeyStateReflector::CKeyStateReflector(const CKeyCodeMapEntry& entry, std::uint16_t keyCode,
                                       CVirtualFunctionDelegator& delegator)
    : m_entry(entry), m_keyCode(keyCode), m_delegator(delegator)
{
}

void CKeyStateReflector::onKeyPressed(std::uint16_t keyCode)
{
    onKey(keyCode, true);
}

void CKeyStateReflector::onKeyReleased(std::uint16_t keyCode)
{
    onKey(keyCode, false);
}

void CKeyStateReflector::onKey(std::uint16_t keyCode, bool pressed)
{
    m_notified = true;
    if (keyCode == m_keyCode) {
        m_pressed = pressed;
    }
    // Comes last because the delegator reads the pressed flags of its reflectors, this one
    // included.
    m_delegator.onVirtualFunction();
}

}  // namespace VFM
