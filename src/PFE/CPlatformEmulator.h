// The platform emulator: loads the expression network of the simulated machine, registers its points and the simulated EEPROM, and runs the tick.
#pragma once

#include "IOPI/IIicDevice.h"
#include "MSGI/CMsgTimer.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CMsgPFETick.h"
#include "PFE/CPlatformEmulatorStates.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <memory>
#include <string>

class OMOSEventFlag;

namespace PFE {

// Runs on the thread of the emulator's thread owner. States: ROOT > running
// > {idle, initialized}. evPFEStartup (any child of running) loads the
// network named by the class catalog's "ExpressionNamespace" entry, links it
// (the points register), registers the simulated EEPROM chip as
// "IO_IicDevice" and releases `startup`. The first delivered item
// announcement posts evPFEDoInitialize: idle -> initialized, whose entry
// starts the ticker (one `CMsgPFETick` per message-timer tick). The ticker
// rests while no time-driven expression of the network needs ticks (a rotor
// standing still, no monoflop running); when one needs them again the
// network posts evPFEResumeTicks, which starts it in initialized.
class CPlatformEmulator : public OMReactive {
public:
    static constexpr const char* kCatalogClassName = "ExpressionNamespace";
    static constexpr const char* kIicPointName = "IO_IicDevice";

    // Sends one tick at every message-timer tick.
    class CTicker : public MSGI::CMsgTimer::CMsgTimerReceiver, public CMsgPFETick::CMsgPFETickSender {
    public:
        explicit CTicker(CPlatformEmulator& emulator) : m_emulator(emulator) {}
        void onTimer(const MSGI::CMsgTimer& message) override;

    private:
        CPlatformEmulator& m_emulator;
    };

    // Told of the first item announcement; then leaves the channel.
    class CMsgReceiver : public PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver {
    public:
        explicit CMsgReceiver(CPlatformEmulator& emulator) : m_emulator(&emulator) {}
        void onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields) override;

    private:
        CPlatformEmulator* m_emulator;
        bool m_told{false};
    };

    // On `thread`; the network comes from the process-wide settings store's
    // stored values. `device` (not owned) replaces the simulated EEPROM chip
    // (tests); null: the chip of the data directory.
    explicit CPlatformEmulator(OMThread* thread, IOPI::IIicDevice* device = nullptr);
    ~CPlatformEmulator() override;
    const char* getReactiveName() const override { return "CPlatformEmulator"; }

    // Posts evPFEStartup and waits for the startup work, at most `limitMs`
    // (negative: without limit). False, with a FatalError line naming the
    // cause, when the network did not come up.
    bool startup(int limitMs);
    // Hands `token` to the network's items.
    void initialize(SYMI::CTokenRef token);
    // Posts evPFEDoInitialize.
    virtual void requestInitialize();

    // Splits an import name "Folder\Name" into "V:\Folder" and "Name1.xml";
    // false when it has no backslash.
    static bool networkFile(const std::string& importName, std::string& folder, std::string& fileName);

    CExpressionNamespace* getNamespace() const { return m_namespace.get(); }
    bool hasTicker() const { return m_ticker != nullptr; }
    // Whether the ticker's timer runs (it rests while nothing needs ticks).
    bool isTicking() const { return m_ticker != nullptr && m_ticker->isTimerRunning(); }
    // Whether the startup work loaded and linked the network.
    bool isNetworkUp() const { return m_networkUp; }
    const std::string& getFailure() const { return m_failure; }

private:
    friend class CPlatformEmulator_running;
    friend class CPlatformEmulator_initialized;

    void doStartup();
    bool loadNetwork();
    void startTicker();
    void stopTicker();
    // After each tick: the ticker rests when nothing needs ticks.
    void afterTick();
    // From the network, on any thread: posts evPFEResumeTicks when the ticker rests.
    void onTickDemand();
    // Action of evPFEResumeTicks.
    void resumeTicker();

    OMOSEventFlag* m_eventFlag{nullptr};
    std::unique_ptr<CMsgReceiver> m_receiver;
    std::unique_ptr<CExpressionNamespace> m_namespace;
    std::unique_ptr<IOPI::IIicDevice> m_ownDevice;
    IOPI::IIicDevice* m_device;
    std::unique_ptr<CTicker> m_ticker;
    // Set before the ticker's timer stops; whoever clears it posts the resume.
    std::atomic<bool> m_tickerResting{false};
    bool m_networkUp{false};
    bool m_started{false};
    std::string m_failure;

    CPlatformEmulator_running m_running;
    CPlatformEmulator_idle m_idle;
    CPlatformEmulator_initialized m_initialized;
};

}  // namespace PFE
