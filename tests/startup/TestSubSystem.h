// A subsystem manager for life-cycle tests: records every step it is given and can be told to fail, hold or use others.
#pragma once

#include "SYMI/CSubSystemSlot.h"
#include "SYMI/IChangeRunModeCB.h"
#include "SYMI/ISubSystemMGR.h"
#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace startuptest {

// The steps of every test subsystem in the order they ran, as "A:create".
class CJournal {
public:
    void add(const std::string& entry);
    std::vector<std::string> entries() const;
    // The subsystem names of the entries of `step`, in order ("initialize" → {"B", "A"}).
    std::vector<std::string> namesOf(const std::string& step) const;
    // Position of the first entry equal to `entry`; -1 when absent.
    int indexOf(const std::string& entry) const;
    // Steps that ran on another thread than the subsystem's own.
    int foreignThreadCalls() const;
    void countForeignThreadCall();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
    int m_foreignThreadCalls{0};
};

using CTestSlot = SYMI::CSubSystemSlot<SYMI::ISubSystemMGR>;

// A mode master that records what the system manager tells it; on
// `onSystemReady` it asks for `firstRunMode` unless that is negative.
class CTestModeMaster : public SYMI::IChangeRunModeCB {
public:
    explicit CTestModeMaster(CJournal& journal, std::int32_t firstRunMode = 0, std::int32_t firstSubMode = 0);

    void onChangeRunModeRefused() override;
    void onSystemReady() override;
    void onRunModeSet(std::int32_t runMode, std::int32_t subMode) override;

private:
    CJournal& m_journal;
    std::int32_t m_firstRunMode;
    std::int32_t m_firstSubMode;
};

class CTestSubSystem : public SYMI::ISubSystemMGR {
public:
    CTestSubSystem(std::string name, CJournal& journal, std::uint32_t priority = 13);

    const char* getName() const override { return m_name.c_str(); }
    std::uint32_t getDefaultPriority() const override { return m_priority; }
    bool runsInWinThread() const override { return winThread; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doCalibrate(SYMI::CTokenRef token) override;
    void doPostCalibrate(SYMI::CTokenRef token) override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doPrepareModeChange(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doStart() override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;
    void onFatalError() override;
    void onSystemCalibrated() override;
    void onSystemInitialized() override;

    // Behaviour switches, set before the system boots.
    std::vector<CTestSlot*> uses;  // asked for in the resolve step
    bool abortInCreate{false};     // the create step reports a fatal error (an abort)
    bool failResolve{false};
    bool failReadConfiguration{false};
    bool failInitializeToken{false};
    std::string holdTokenOf;                      // the step whose token is kept until `releaseHeldToken`
    SYMI::IChangeRunModeCB* modeMaster{nullptr};  // registered in the initialise step
    OMOSEventFlag* startGate{nullptr};            // the first start step waits for it
    bool winThread{false};                        // runs on the window thread
    // Called in the prepare-termination step once the step has completed, before the handling returns.
    std::function<void()> afterPrepareTermination;

    // Releases a held token (from the test thread).
    void releaseHeldToken() { m_heldToken.reset(); }

private:
    void record(const std::string& step);

    std::string m_name;
    CJournal& m_journal;
    std::uint32_t m_priority;
    SYMI::CTokenRef m_heldToken;
};

}  // namespace startuptest
