// The reflectors of one key code on one key-code handler: hands the key's events to them, filtered by priority and exclusion.
#pragma once

#include <cstdint>
#include <vector>

namespace VFM {

class CKeyStateReflector;

// Reflectors of functions with Priority 0 are in the plain list and are all
// told; the others take part in the selection of the priority list: the
// first is selected; each further one replaces every selected function it
// excludes (XOR_Functions) that ranks lower, and is selected itself only
// when it excludes none of them.
class CKeyStateReflectorRegistry {
public:
    CKeyStateReflectorRegistry() = default;
    virtual ~CKeyStateReflectorRegistry() = default;

    CKeyStateReflectorRegistry(const CKeyStateReflectorRegistry&) = delete;
    CKeyStateReflectorRegistry& operator=(const CKeyStateReflectorRegistry&) = delete;

    // False when the reflector is already in its list.
    bool add(CKeyStateReflector* reflector);
    // False when the reflector is in neither list.
    bool remove(CKeyStateReflector* reflector);
    bool contains(const CKeyStateReflector* reflector) const;

    virtual void onKeyPressed(std::uint16_t keyCode);
    virtual void onKeyReleased(std::uint16_t keyCode);

private:
    void onKey(std::uint16_t keyCode, bool pressed);
    // A callback may register or unregister from inside a notification:
    // a reflector that has left its list by then is not told.
    void tell(CKeyStateReflector* reflector, std::uint16_t keyCode, bool pressed) const;

    std::vector<CKeyStateReflector*> m_plain;
    std::vector<CKeyStateReflector*> m_priority;
};

}  // namespace VFM
