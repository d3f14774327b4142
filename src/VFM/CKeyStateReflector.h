// One key of one virtual function: records the key's state and asks its delegator whether the function now fires.
#pragma once

#include <cstdint>

namespace VFM {

class CKeyCodeMapEntry;
class CVirtualFunctionDelegator;

class CKeyStateReflector {
public:
    CKeyStateReflector(const CKeyCodeMapEntry& entry, std::uint16_t keyCode, CVirtualFunctionDelegator& delegator);
    virtual ~CKeyStateReflector() = default;

    CKeyStateReflector(const CKeyStateReflector&) = delete;
    CKeyStateReflector& operator=(const CKeyStateReflector&) = delete;

    // Sets the notified flag, records the state when `keyCode` is its own
    // and lets the delegator evaluate the function.
    virtual void onKeyPressed(std::uint16_t keyCode);
    virtual void onKeyReleased(std::uint16_t keyCode);

    const CKeyCodeMapEntry& getEntry() const { return m_entry; }
    std::uint16_t getKeyCode() const { return m_keyCode; }
    bool isPressed() const { return m_pressed; }
    bool isNotified() const { return m_notified; }
    void clearNotified() { m_notified = false; }

private:
    void onKey(std::uint16_t keyCode, bool pressed);

    const CKeyCodeMapEntry& m_entry;
    std::uint16_t m_keyCode{0};
    bool m_notified{false};
    bool m_pressed{false};
    CVirtualFunctionDelegator& m_delegator;
};

}  // namespace VFM
