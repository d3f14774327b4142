/*
 * Writes the life-cycle callbacks of test subsystems and of a mode master into one shared journal,
 * which tests query by step or position. A subsystem's callback records first and only then acts
 * on its switches, so a step that fails, holds its token or waits is still in the journal.
 */
#include "TestSubSystem.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "oxf/OMThread.h"

#include <utility>

namespace startuptest {

void CJournal::add(const std::string& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(entry);
}

// Hands out a copy made under the lock, so a caller can walk it while other threads go on adding.
std::vector<std::string> CJournal::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

// Splits at the first colon and compares the whole remainder: for "create", "A:create" gives "A",
// and an entry without a colon is passed over. Don't hold m_mutex here: entries() locks it, and it
// isn't recursive.
std::vector<std::string> CJournal::namesOf(const std::string& step) const
{
    std::vector<std::string> names;
    for (const std::string& entry : entries()) {
        const auto colon = entry.find(':');
        if (colon != std::string::npos && entry.substr(colon + 1) == step) {
            names.push_back(entry.substr(0, colon));
        }
    }
    return names;
}

int CJournal::indexOf(const std::string& entry) const
{
    const auto all = entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CJournal::foreignThreadCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_foreignThreadCalls;
}

void CJournal::countForeignThreadCall()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_foreignThreadCalls;
}

CTestModeMaster::CTestModeMaster(CJournal& journal, std::int32_t firstRunMode, std::int32_t firstSubMode)
    : m_journal(journal), m_firstRunMode(firstRunMode), m_firstSubMode(firstSubMode)
{
}

void CTestModeMaster::onChangeRunModeRefused()
{
    m_journal.add("master:refused");
}

void CTestModeMaster::onSystemReady()
{
    m_journal.add("master:systemReady");
    if (m_firstRunMode >= 0) {
        SYMI::ISystemMGR::getInstance()->changeRunMode(m_firstRunMode, m_firstSubMode, this);
    }
}

void CTestModeMaster::onRunModeSet(std::int32_t runMode, std::int32_t subMode)
{
    m_journal.add("master:runModeSet " + SYMI::formatRunMode(runMode, subMode));
}

CTestSubSystem::CTestSubSystem(std::string name, CJournal& journal, std::uint32_t priority)
    : m_name(std::move(name)), m_journal(journal), m_priority(priority)
{
}

void CTestSubSystem::doCreateSubSystem()
{
    record("create");
    if (abortInCreate) {
        // This step has neither a return value nor a token, so the failure goes straight to the
        // system manager.
        SYM::CSystemMGR::getInstance()->stepFailed();
    }
}

bool CTestSubSystem::doResolveRelations()
{
    record("resolve");
    for (CTestSlot* slot : uses) {
        slot->get();
    }
    return !failResolve;
}

bool CTestSubSystem::doReadConfiguration()
{
    record("readConfiguration");
    return !failReadConfiguration;
}

void CTestSubSystem::doInitialize(SYMI::CTokenRef token)
{
    record("initialize");
    if (modeMaster != nullptr) {
        SYMI::ISystemMGR::getInstance()->registerModeMaster(modeMaster);
    }
    if (failInitializeToken) {
        token.fail();
    }
    // doPrepareModeChange keeps its token in the same m_heldToken; holdTokenOf names one step, so
    // one setting fills it from only one of them.
    if (holdTokenOf == "initialize") {
        m_heldToken = token;
    }
}

void CTestSubSystem::doCalibrate(SYMI::CTokenRef /*token*/)
{
    record("calibrate");
}

void CTestSubSystem::doPostCalibrate(SYMI::CTokenRef /*token*/)
{
    record("postCalibrate");
}

void CTestSubSystem::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef /*token*/)
{
    record("enter " + SYMI::formatRunMode(runMode, subMode));
}

void CTestSubSystem::doPrepareModeChange(std::int32_t /*runMode*/, std::int32_t /*subMode*/, SYMI::CTokenRef token)
{
    record("prepareModeChange");
    if (holdTokenOf == "prepareModeChange") {
        m_heldToken = token;
    }
}

void CTestSubSystem::doStart()
{
    record("start");
    // Only the first start waits.
    if (OMOSEventFlag* gate = std::exchange(startGate, nullptr)) {
        // The exchange has already cleared startGate, so a later start finds null and runs
        // straight through.
        gate->wait();
    }
}

void CTestSubSystem::prepareTermination(SYMI::CTokenRef token)
{
    record("prepareTermination");
    if (afterPrepareTermination) {
        // This reference goes first, so that the callback runs without this parameter still
        // holding the token.
        token.reset();
        afterPrepareTermination();
    }
}

void CTestSubSystem::doTerminate()
{
    record("terminate");
}

void CTestSubSystem::onFatalError()
{
    record("fatalError");
}

void CTestSubSystem::onSystemCalibrated()
{
    record("systemCalibrated");
}

void CTestSubSystem::onSystemInitialized()
{
    record("systemInitialized");
}

void CTestSubSystem::record(const std::string& step)
{
    // A call on another thread is counted and still journalled, so the sequence stays complete.
    // The two journal calls lock separately, so another thread's entry may fall between them.
    if (OMThread::getCurrentThread() != findThread()) {
        m_journal.countForeignThreadCall();
    }
    m_journal.add(m_name + ":" + step);
}

}  // namespace startuptest
