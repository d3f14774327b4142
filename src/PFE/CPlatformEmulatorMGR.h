// The platform emulator's manager: starts the emulator on a thread of its own and waits until its network and points are up.
#pragma once

#include "THMI/IThreadOwner.h"

#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace PFE {

class CPlatformEmulator;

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

    // The longest the start-up waits for the network.
    static constexpr int kStartupLimitMs = 60000;

    // Asserts when one exists. Starts the emulator and waits until it has
    // loaded its network and registered its points and "IO_IicDevice"; a
    // network that does not come up is a FatalError line on "PFE", and the
    // machine goes on without it.
    static void createInstance();
    // Asserts when there is none.
    static void destroyInstance();
    // Null when there is none.
    static CPlatformEmulatorMGR* getInstance();

    // Hands the token of the initialise step to the emulator's items.
    void initialize(SYMI::CTokenRef token);
    // Null when the emulator could not be made.
    CPlatformEmulator* getEmulator() const { return m_emulator.get(); }

    CPlatformEmulatorMGR(const CPlatformEmulatorMGR&) = delete;
    CPlatformEmulatorMGR& operator=(const CPlatformEmulatorMGR&) = delete;

private:
    friend class OSSI::CInstanceSlot<CPlatformEmulatorMGR>;  // deletes the instance
    CPlatformEmulatorMGR();
    ~CPlatformEmulatorMGR();

    void start();

    CPFEThreadOwnerConfiguration m_threadOwner;
    std::unique_ptr<CPlatformEmulator> m_emulator;
};

}  // namespace PFE
