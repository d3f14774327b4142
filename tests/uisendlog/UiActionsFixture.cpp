/*
 * Sets up and takes down the surroundings of the action and log tests, and supplies the scripted
 * log source and the value listener they check against. SetUp installs process-wide objects, the
 * trace-control manager and the file-access factory, and TearDown removes them before the base
 * fixture ends. The recorder is shared by all tests of the process, so its state is reset at each
 * start. Recorder and listener guard their lists with a mutex, because threads other than the
 * test's may fill them.
 */
#include "UiActionsFixture.h"

#include "support/FileBytes.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/MessageCreators.h"
#include "TCSI/Trace.h"

#include <filesystem>
#include <fstream>

namespace uiactionstest {

void CSnapshotRecorder::getLogSnapshot(std::vector<TCSI::CLogEntry>& entries)
{
    // Goes through the limited variant, so an unlimited request is noted as -1.
    tryGetLogSnapshot(entries, -1);
}

bool CSnapshotRecorder::tryGetLogSnapshot(std::vector<TCSI::CLogEntry>& entries, int timeoutMs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_limits.push_back(timeoutMs);
    // Emptied before the decision, so a refused caller gets no old entries. The refusal comes at
    // once, without waiting out the limit.
    entries.clear();
    if (!m_answering) {
        return false;
    }
    entries = m_records;
    return true;
}

void CSnapshotRecorder::setRecords(std::vector<TCSI::CLogEntry> records)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_records = std::move(records);
}

std::vector<int> CSnapshotRecorder::askedLimits()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Hands out the limits and empties the list, so each call covers only the requests since the
    // previous one.
    return std::exchange(m_limits, {});
}

void CValueListener::onMsgValue(const MSGI::CMsgValue& message)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.push_back(message.getValueName() + "=" + std::to_string(message.getValue()));
    // Only the address is stored, which does not keep the message alive.
    m_objects.push_back(&message);
}

std::vector<std::string> CValueListener::seen()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seen;
}

std::vector<const MSGI::IMessage*> CValueListener::objects()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_objects;
}

CSnapshotRecorder& UiActionsFixture::recorder()
{
    // A function-local static, because the constructor passes it to the base class before any
    // member exists.
    static CSnapshotRecorder recorder;
    return recorder;
}

void UiActionsFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    recorder().clearLines();
    recorder().setRecords({});
    recorder().setAnswering(true);
    // Called only to discard limits left by an earlier test.
    recorder().askedLimits();
    MSGI::registerMessageCreators();
    PARI::registerMessageCreators();
    CMDI::registerCommandCreators();
    m_manager = std::make_unique<CTraceControlMgr>(&recorder());
    TCSI::setTraceControlMgr(m_manager.get());
    const std::string root = std::filesystem::canonical(m_folder.path()).string();
    m_data = root + "/bin/AppData";
    std::filesystem::create_directories(m_data + "/PC_CARD");
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71"));
    m_ui = makeOwnerThread("UI");
    m_listener = makeOn<CValueListener>(m_ui);
}

void UiActionsFixture::TearDown()
{
    settle();
    destroyOn(m_ui, m_listener);
    PARI::CCurrentValueTable::getInstance().releaseAll();
    // The manager was registered as a plain pointer, so it is withdrawn before m_manager is
    // destroyed with the fixture.
    TCSI::setTraceControlMgr(nullptr);
    FSAI::IAbstractFactory::destroyInstance();
    MessageThreadsFixture::TearDown();
}

std::size_t UiActionsFixture::countLines(const TCSI::CTraceChannel& channel, std::int32_t level,
                                         const std::string& part)
{
    return recorder().countLines(channel, level, part);
}

std::string UiActionsFixture::readDataFile(const std::string& name) const
{
    return testsupport::readFile(m_data + "/" + name);
}

void UiActionsFixture::writeDataFile(const std::string& name, const std::string& text) const
{
    std::ofstream(m_data + "/" + name, std::ios::binary) << text;
}

}  // namespace uiactionstest
