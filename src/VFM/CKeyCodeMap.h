// The key-code map of the key-to-function mapping, made on its first use.
#pragma once

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace VFM {

class CKeyCodeMap {
public:
    // Made on the first call.
    static CKeyCodeMap& getInstance();
    // Shut-down: deletes the map when it was made and empties its slot.
    static void destroyInstance();

    CKeyCodeMap(const CKeyCodeMap&) = delete;
    CKeyCodeMap& operator=(const CKeyCodeMap&) = delete;

private:
    friend class OSSI::CInstanceSlot<CKeyCodeMap>;  // deletes the instance
    CKeyCodeMap() = default;
    ~CKeyCodeMap() = default;
};

}  // namespace VFM
