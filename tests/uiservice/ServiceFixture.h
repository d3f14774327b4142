// The service screens' objects on a window thread over the built data directory (its script archives), with a peer that records what they send.
#pragma once

#include "CLockedTraceRecorder.h"
#include "support/ArchiveMember.h"
#include "support/CLineLog.h"
#include "support/CTempFolder.h"
#include "support/MessageThreadsFixture.h"
#include "support/ParameterChangeLine.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLA/CZIPFileHandler.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "UICUtil/IUIWinMsgBox.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uiservicetest {

// The scripts the runner's tests run in place of the shipped tests (which
// wait for the operator): "TestBobbinWinderMotor" pauses 300 ms, writes one
// output line and succeeds; "TestThreadClampMagnet" says why it fails and
// fails.
inline const char* const kRunnerFixtureScript =
    "<root><CCmdComposite><Commands>"
    "<Element v=\"CCmdWait\"><TimeoutMs>300</TimeoutMs></Element>"
    "<Element v=\"CCmdTrace\"><Level>Warning</Level><Text>Bobbin winder motor: turning</Text></Element>"
    "</Commands></CCmdComposite></root>";
inline const char* const kFailingFixtureScript =
    "<root><CCmdComposite><Commands>"
    "<Element v=\"CCmdTrace\"><Level>Warning</Level><Text>The magnet does not pull</Text></Element>"
    "<Element v=\"CCmdFail\"/>"
    "</Commands></CCmdComposite></root>";

// Puts the runner's fixture scripts into the standard scripts archive of the
// data directory `dataDirectory`.
inline bool plantRunnerFixture(const std::filesystem::path& dataDirectory)
{
    return testsupport::putIntoArchive(dataDirectory, "servicescriptsstandard.zip", "TestBobbinWinderMotor.xml",
                                       kRunnerFixtureScript) &&
           testsupport::putIntoArchive(dataDirectory, "servicescriptsstandard.zip", "TestThreadClampMagnet.xml",
                                       kFailingFixtureScript);
}

// Records, as lines, the test responses and commands, the mode requests and
// the parameter change requests of the ids it serves.
class CServicePeer : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                     public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver,
                     public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CServicePeer(const std::vector<std::int32_t>& served)
    {
        for (const std::int32_t id : served) {
            setServing(id, true);
        }
    }
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override
    {
        log.add("Response " + std::to_string(message.getResponse()));
    }
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override
    {
        log.add("Command " + std::to_string(message.getCommand()));
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        log.add("Mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        log.add(testsupport::parameterChangeLine(message));
    }

    testsupport::CLineLog log;
};

// The message box as the test scripts it: each `show` takes the next answer
// (none left: not confirmed); a confirmed entry goes into the caller's
// parameter's TEMP layer, as the real box does.
class CServiceBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    struct SAnswer {
        std::int32_t result;
        std::optional<std::string> entry;
    };

    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        shown.push_back(std::to_string(boxType) + " '" + (text != nullptr ? text : "") + "' " +
                        std::to_string(value ? value->getId() : -1));
        if (answers.empty()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const SAnswer answer = answers.front();
        answers.pop_front();
        if (answer.result == UICUtil::IUIWinMsgBox::kConfirmed && answer.entry && value) {
            value->setValue(new PARI::CVariant(*answer.entry));
        }
        return answer.result;
    }

    std::deque<SAnswer> answers;
    std::vector<std::string> shown;
};

class ServiceFixture : public testsupport::MessageThreadsFixture {
protected:
    ServiceFixture() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The program's data directory "AppData" beside its executable, with
        // the built script archives and a folder of the test's own files.
        std::filesystem::create_directories(dataPath() + "/PC_CARD");
        for (const char* archive : {"servicescriptsstandard.zip", "servicescripts.zip"}) {
            std::filesystem::copy_file(std::string(VXK_BUILT_DATA_DIR) + "/" + archive, dataPath() + "/" + archive);
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        CMDI::registerCommandCreators();
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        TCSI::Channel::UICSrc.setCurrentLevel(TCSI::kInfo);
        m_thread = makeOwnerThread("WinThread", 30);
        m_peerThread = makeOwnerThread("Peer", 14);
        m_peer = makeOn<CServicePeer>(m_peerThread, servedIds());
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
    }

    void TearDown() override
    {
        UICUtil::IUIWinMsgBox::setFactory(nullptr);
        destroyOn(m_peerThread, m_peer);
        settle();
        TCSI::Channel::UICSrc.setCurrentLevel(TCSI::kWarning);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    virtual std::vector<std::int32_t> servedIds() const { return {}; }

    // The machine is in this mode pair (as the mode controller announces it).
    void announceMode(std::int32_t runMode, std::int32_t subMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
    }
    // Stores `parameter` as the id's current parameter.
    static void storeCurrent(PARI::CParameter* parameter)
    {
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(parameter));
    }
    std::size_t countTrace(std::int32_t level, const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::UICSrc, level, part);
    }
    std::string dataPath() const { return m_folder.path() + "/bin/AppData"; }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::UICSrc};
    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    OMThread* m_thread{nullptr};
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CServicePeer> m_peer;
    CServiceBoxes m_boxes;
};

}  // namespace uiservicetest
