/*
 * Builds the surroundings of the start-up tests in two layers, the framework with its services
 * and, on top, the system manager with its test subsystems. Each TearDown() settles pending work
 * first and takes its own layer down before the one below. Tests add() subsystems before boot()
 * and follow the progress through the captured "SYM/" lines.
 */
#include "StartupFixture.h"

#include "OSSLinux/COSServiceMGR.h"
#include "SYM/CSystemMGR.h"
#include "SYMI/ISubSystemMGR.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "THM/CThreadMGR.h"

#include <algorithm>
#include <cstdio>

namespace startuptest {

void CFrameFixture::SetUp()
{
    OxfFixture::SetUp();
    m_console = std::make_unique<CStdoutCapture>();
    m_services = new CCountingServices();
    OSSI::IOSServiceMGR::setInstance(m_services);
    m_recorder = std::make_unique<testsupport::CAssertionRecorder>();
    THM::CThreadMGR::createInstance();
}

void CFrameFixture::TearDown()
{
    settle();
    // A test may already have destroyed the thread manager, so it is looked up first.
    if (THMI::IThreadMGR::findInstance() != nullptr) {
        THM::CThreadMGR::destroyInstance();
    }
    m_recorder.reset();
    delete m_services;
    m_services = nullptr;
    TCSI::CTraceChannelRegistry::resetTraceLevels();
    // The captured console also holds the failure messages of the test.
    const bool failed = HasFailure();
    // The lines are copied while the capture exists and printed after it has ended.
    const std::vector<std::string> console = m_console->lines();
    m_console.reset();
    if (failed) {
        for (const std::string& line : console) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    OxfFixture::TearDown();
}

std::vector<std::string> CFrameFixture::symLines() const
{
    std::vector<std::string> texts;
    for (const std::string& line : m_console->linesWithPrefix("SYM/")) {
        // "SYM/x> Bye" gives "Bye"; a line without the marker is kept whole.
        const auto marker = line.find("> ");
        texts.push_back(marker == std::string::npos ? line : line.substr(marker + 2));
    }
    return texts;
}

void CLifeCycleFixture::SetUp()
{
    CFrameFixture::SetUp();
    TCSI::Channel::SYM.setCurrentLevel(TCSI::kInfo);
    SYM::CSystemMGR::createInstance();
    m_system = SYM::CSystemMGR::getInstance();
}

void CLifeCycleFixture::TearDown()
{
    settle();
    // A system whose behaviour ended has deleted its runners and left their
    // managers to their slots, as in the program; here they go too.
    const std::vector<SYMI::ISubSystemMGR*> released =
        m_system->isBehaviorEnded() ? m_system->getSubSystemList().getManagers() : std::vector<SYMI::ISubSystemMGR*>{};
    delete m_system;
    for (SYMI::ISubSystemMGR* manager : released) {
        delete manager;
    }
    m_system = nullptr;
    m_slots.clear();
    CFrameFixture::TearDown();
}

CTestSubSystem& CLifeCycleFixture::add(const std::string& name)
{
    auto* manager = new CTestSubSystem(name, m_journal);
    auto& slot = m_slots[name];
    // A second add() with the same name replaces the earlier slot.
    slot = std::make_unique<CTestSlot>("ITestMGR", 46, 47);
    THM::CThreadMGR::getInstance()->registerOwner(manager);
    slot->set(manager);
    return *manager;
}

void CLifeCycleFixture::boot()
{
    SYM::CSystemMGR::announceSubSystemsRegistered();
    settle();
}

void CLifeCycleFixture::terminate()
{
    SYMI::ISystemMGR::getInstance()->terminate();
    settle();
}

void CLifeCycleFixture::runUntilBye()
{
    // 1000 ticks of 10 ms limit the wait to 10 s of manual clock, so a missing "Bye" fails the
    // test instead of hanging it.
    for (int tick = 0; tick < 1000; ++tick) {
        const auto lines = symLines();
        if (std::find(lines.begin(), lines.end(), "*********** Bye ************") != lines.end()) {
            return;
        }
        advance(10);
    }
    ADD_FAILURE() << "no Bye";
}

bool CLifeCycleFixture::isEnded() const
{
    return m_system->isBehaviorEnded();
}

std::vector<std::string> CLifeCycleFixture::listOrder() const
{
    std::vector<std::string> names;
    for (const SYMI::ISubSystemMGR* manager : m_system->getSubSystemList().getManagers()) {
        names.emplace_back(manager->getName());
    }
    return names;
}

}  // namespace startuptest
