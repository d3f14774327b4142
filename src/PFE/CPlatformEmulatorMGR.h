// The platform emulator's manager: simulates the machine's hardware (nothing is simulated yet).
#pragma once

#include "THMI/IThreadOwner.h"

#include <cstdint>

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace PFE {

// One instance, made by the start-up before the subsystem managers. It
// brings a thread owner "PFE" of its own, registered at once, whose
// configuration the listener manager of the same name then shares.
class CPlatformEmulatorMGR {
public:
    // The emulator's thread owner.
    class CPFEThreadOwnerConfiguration : public THMI::IThreadOwner {
    public:
        const char* getName() const override { return "PFE"; }
        std::uint32_t getDefaultPriority() const override { return 15; }
    };

    // Asserts when one exists.
    static void createInstance();
    // Asserts when there is none.
    static void destroyInstance();
    // Null when there is none.
    static CPlatformEmulatorMGR* getInstance();

    CPlatformEmulatorMGR(const CPlatformEmulatorMGR&) = delete;
    CPlatformEmulatorMGR& operator=(const CPlatformEmulatorMGR&) = delete;

private:
    friend class OSSI::CInstanceSlot<CPlatformEmulatorMGR>;  // deletes the instance
    CPlatformEmulatorMGR();
    ~CPlatformEmulatorMGR();

    CPFEThreadOwnerConfiguration m_threadOwner;
};

}  // namespace PFE
