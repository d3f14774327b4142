// Fixture of the run-mode upper-shaft controllers (embroidery, stitch regulator): a peer that plays every component they talk to, as lines.
#pragma once

#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/CLineLog.h"
#include "ASLI/CMsgASLSew.h"
#include "CMDI/CommandCreators.h"
#include "ASLI/CMsgASLSewResult.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "KICI/CMsgKICActivateLED.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "FSAI/ESeekOrigin.h"
#include "SERI/IFileContainer.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"
#include "USC/CUpperShaftControl.h"
#include "USCI/CMsgUSCState.h"
#include "USCI/IUpperShaftControlCB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace uscrunmode {

using Strings = std::vector<std::string>;

using CLog = testsupport::CLineLog;

inline const char* onOff(bool on)
{
    return on ? "on" : "off";
}

// A member of the script archive in memory.
class CMemoryScript : public FSAI::IReader {
public:
    // Takes the string by value and moves it in, so the reader owns its bytes and does not depend
    // on what happens to the caller's copy.
    explicit CMemoryScript(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::int32_t tell() override { return static_cast<std::int32_t>(m_position); }
    bool isGood() override { return m_good; }
    // Copies at most count bytes from the cursor on and returns how many were copied. With 10
    // bytes and the cursor at 8, a read of 5 copies 2, leaves the cursor at 10, returns 2 and
    // makes isGood() false.
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        // seek() can put the cursor past the end. The min() then turns this into the size minus
        // itself, 0, where a plain unsigned subtraction would wrap to a huge count.
        const std::size_t left = m_bytes.size() - std::min(m_position, m_bytes.size());
        const std::size_t done = std::min(left, static_cast<std::size_t>(std::max(count, 0)));
        std::memcpy(buffer, m_bytes.data() + m_position, done);
        m_position += done;
        // Only a full read leaves the flag set. A read of 0 bytes counts as full; a negative count
        // copies nothing but compares as a very large unsigned number, so it clears the flag.
        m_good = done == static_cast<std::size_t>(count);
        return static_cast<std::int32_t>(done);
    }
    // A seek from the end puts the cursor at the size, so that tell() afterwards gives the length;
    // otherwise the offset is taken as an absolute position. Each seek also clears the failure
    // left by a short read.
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override
    {
        m_position = origin == FSAI::kSeekFromEnd ? m_bytes.size() : static_cast<std::size_t>(offset);
        m_good = true;
        return 0;
    }

private:
    std::string m_bytes;
    std::size_t m_position{0};
    bool m_good{true};
};

// Every ".zip" archive is "startupscripts.zip" with the members a test gives
// it before the controller loads its action scripts.
class CActionScriptArchive : public SERI::IFileContainer {
public:
    // One map for the whole process, so a test can fill it without holding an archive object. It
    // has no lock: change it only while no controller is loading scripts. The fixture clears it
    // before and after each test, otherwise scripts would carry over to the next one.
    static std::map<std::string, std::string>& members()
    {
        static std::map<std::string, std::string> known;
        return known;
    }
    // Each call makes a new archive object, but they all look into the same members() map, so the
    // archive name makes no difference.
    static MMU::CRcPtr<SERI::IFileContainer> open(const std::string& /*name*/)
    {
        return MMU::CRcPtr<SERI::IFileContainer>(new CActionScriptArchive());
    }
    // open() keeps no record of the archives it hands out, so there is nothing to drop here.
    static void release(const std::string& /*name*/) {}

    void close() override {}
    // An unknown name gives 0, the same as an empty member. Only openMember() tells the two apart,
    // by returning a null reference for the unknown one.
    std::uint32_t getMemberSize(const std::string& name) override
    {
        return static_cast<std::uint32_t>(members().count(name) != 0 ? members().at(name).size() : 0);
    }
    FSAI::CFileEnumeratorRef createEnumerator(const std::string& /*pattern*/) override { return {}; }
    // The reader gets its own copy of the member's text, so clearing members() does not disturb a
    // reader that is still open.
    MMU::CRcPtr<FSAI::IReader> openMember(const std::string& name) override
    {
        const auto found = members().find(name);
        if (found == members().end()) {
            return {};
        }
        return MMU::CRcPtr<FSAI::IReader>(new CMemoryScript(found->second));
    }
    bool isValid() override { return true; }
};

// Both strings go in unescaped. The body may therefore hold nested XML, and a class name with a
// quote or an ampersand would break the script.
inline std::string scriptElement(const std::string& className, const std::string& body)
{
    return "<Element v=\"" + className + "\">" + body + "</Element>";
}

// The commands are the results of scriptElement() joined in the order they are to appear; an empty
// string gives a composite without commands.
inline std::string scriptOf(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

// Everything a controller tells the others, as lines; and the senders of
// everything the others tell it.
class CRunModePeer : public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
                     public MSSI::CMsgMSSResult::CMsgMSSResultReceiver,
                     public KICI::CMsgKICActivateLED::CMsgKICActivateLEDReceiver,
                     public USCI::CMsgUSCState::CMsgUSCStateReceiver,
                     public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
                     public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetReceiver,
                     public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetReceiver,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                     public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
                     public EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedReceiver,
                     public ASLI::CMsgASLSew::CMsgASLSewReceiver,
                     public MSSI::CMsgMSSSet::CMsgMSSSetSender,
                     public UMSI::CMsgUMSResult::CMsgUMSResultSender,
                     public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                     public MSSI::CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionSender,
                     public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender,
                     public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender,
                     public ASLI::CMsgASLSewResult::CMsgASLSewResultSender {
public:
    explicit CRunModePeer(CLog& log) : m_log(log) {}

    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override
    {
        // The window name is quoted so that an empty one still shows. A soft move to STOP with
        // direction 1, no rotations and speed 200 reads: move 'STOP' soft dir 1 rot 0 speed 200.
        m_log.add("move '" + message.getWindowName() + "'" + (message.getSoftStop() ? " soft" : "") + " dir " +
                  std::to_string(message.getDirection()) + " rot " + std::to_string(message.getRotations()) +
                  " speed " + std::to_string(message.getSpeed()));
    }
    void onMsgMSSResult(const MSSI::CMsgMSSResult& message) override
    {
        m_log.add(std::string("mss ") + MSSI::CMsgMSSResult::getStateName(message.getState()));
    }
    void onMsgKICActivateLED(const KICI::CMsgKICActivateLED& message) override
    {
        m_log.add("led " + std::to_string(message.getLEDID()) + " " + onOff(message.getActivate()));
    }
    void onMsgUSCState(const USCI::CMsgUSCState& message) override
    {
        m_log.add(std::string("usc started ") + onOff(message.getStarted()) + " soft " + onOff(message.getSoftStop()));
    }
    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override
    {
        // The three condition messages differ only in their first word, so a test sees which kind
        // was sent and not just the name. The peer does not answer them by itself; a test does
        // that with conditions().
        m_log.add("check " + message.getConditionName());
    }
    void onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message) override
    {
        m_log.add("assert " + message.getConditionName());
    }
    void onMsgCCVIgnoreConditionSet(const CCVI::CMsgCCVIgnoreConditionSet& message) override
    {
        m_log.add("ignore " + message.getConditionName());
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        m_log.add("changed " + std::to_string(message.getParameter()->getId()) + " " +
                  std::to_string(message.getParameter()->getValue()->getLong()));
    }
    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override
    {
        m_log.add(std::string("disable start ") + onOff(message.getSet()));
    }
    void onMsgEBYStitchingStopped(const EBYI::CMsgEBYStitchingStopped& message) override
    {
        m_log.add("stitching stopped " + std::to_string(message.getStopReason()));
    }
    void onMsgASLSew(const ASLI::CMsgASLSew& message) override
    {
        m_log.add("sew " + std::to_string(message.getCommand()));
    }

private:
    CLog& m_log;
};

// Records what the controller reports to its client.
class CRunModeClient : public USCI::IUpperShaftControlCB {
public:
    // Keeps a reference only, so the log has to outlive the client.
    explicit CRunModeClient(CLog& log) : m_log(log) {}
    virtual ~CRunModeClient() = default;
    CRunModeClient(const CRunModeClient&) = delete;
    CRunModeClient& operator=(const CRunModeClient&) = delete;
    void upperShaftStarted() override { m_log.add("client started"); }
    void upperShaftStopped(bool softStop) override { m_log.add(std::string("client stopped soft ") + onOff(softStop)); }

private:
    CLog& m_log;
};

// The owner thread "USC", the peer on a thread of its own, the shipped
// configuration and set "USC", and a top speed of 1000 (parameter 49).
class USCRunModeFixture : public testsupport::MessageThreadsFixture {
protected:
    // The order matters: the base fixture provides the threads, the stored texts and the container
    // type have to be in place before a derived fixture makes a controller, and the peer has to
    // exist before it can broadcast the top speed.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        CActionScriptArchive::members().clear();
        // The registration lives in a process-wide factory; TearDown() takes it out again, so
        // later tests do not get this archive for their zip files.
        SERI::IFileContainer::CFactory::instance().registerContainerType("zip", &CActionScriptArchive::open,
                                                                         &CActionScriptArchive::release);
        // Called for its side effect, creating and installing the instance; the value is not
        // needed here.
        testsupport::CTextPersistence::instance();
        // Installing the persistence manager asks for the system manager, which these tests do not have.
        clearAssertions();
        storeShipped(USC::CUpperShaftControl::kParamSetName, "USC1.xml");
        storeShipped(USC::CUpperShaftControl::kClassName, "config.zip/USC_UpperShaftControl1.xml");
        m_owner = makeOwnerThread("USC", 12);
        m_peerThread = makeOwnerThread("Peer", 14);
        // The peer is made, used and destroyed on its own thread. Its handlers and the lambdas
        // that send for it therefore run one after the other.
        m_peer = makeOn<CRunModePeer>(m_peerThread, m_log);
        broadcast(49, 1000);
        // Drops lines caused by the set-up, so a test starts with an empty log.
        m_log.take();
    }

    void TearDown() override
    {
        // The controller goes first, on its own thread, and the parameter set after it. Peer and
        // logs still exist at this point, so whatever the controller reports while it is deleted
        // has somewhere to go.
        runOn(m_owner, [&] {
            releaseController();
            USC::CUpperShaftControl::releaseParamSet();
        });
        destroyOn(m_peerThread, m_peer);
        // The table is a process-wide singleton; without this, values broadcast in one test could
        // still be there in the next.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        SERI::IFileContainer::CFactory::instance().unregisterContainerType("zip");
        CActionScriptArchive::members().clear();
        // The base comes last because the steps above still run code on its threads.
        MessageThreadsFixture::TearDown();
    }

    // Deletes the controller under test on its thread.
    virtual void releaseController() = 0;
    virtual std::int32_t lastMove() = 0;

    // The path is relative to VXK_DATA_DIR, a string macro the build has to define. The whole file
    // becomes the text kept under className.
    static void storeShipped(const std::string& className, const std::string& relativePath)
    {
        testsupport::CTextPersistence::instance().set(
            className, testsupport::readFile(std::string(VXK_DATA_DIR) + "/" + relativePath));
    }

    // T picks the constructor of the variant, so the type of the argument matters: broadcast(49,
    // 1000) builds it from an int. The id is cut to 16 bits.
    template <typename T> void broadcast(std::int32_t id, T value)
    {
        runOn(m_peerThread, [&] {
            m_peer->sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        });
    }
    // The lambda refers to the arguments by reference, which relies on runOn() returning only
    // after it has run. The other senders below do the same.
    void mss(std::int32_t state, std::uint32_t value)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgMSSSet(state, value); });
    }
    // A main-drive result for move `id`.
    void result(std::int32_t state, std::int32_t reason, std::int32_t id)
    {
        // The message wants its arguments in another order than this helper: result(2, 5, 7) sends
        // id 7, state 2, a fixed 0 and reason 5.
        runOn(m_peerThread, [&] { m_peer->sendMsgUMSResult(id, state, 0, reason); });
    }
    void conditions(const std::string& name, bool ok)
    {
        // The name is passed on as given; it can be taken from a check or assert line of the log.
        runOn(m_peerThread, [&] { m_peer->sendMsgCCVConditionSetResult(name, ok); });
    }
    void kickbackWindow(bool inside)
    {
        runOn(m_peerThread,
              [&] { m_peer->sendMsgUMSPositionWindowReached(USC::CUpperShaftControl::kKickbackWindow, inside, 1, 0); });
    }
    // The first argument, the mode itself, stays 1; a test varies the sub-mode only.
    void subMode(std::int32_t subMode)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgMACSystemModeChanged(1, subMode); });
    }

    CLog m_log;
    // The client is called on the controller's thread, the peer on its own:
    // each keeps its own order.
    CLog m_clientLog;
    // Declared after m_clientLog, which it refers to, so that it is constructed later and
    // destroyed earlier than the log.
    CRunModeClient m_client{m_clientLog};
    OMThread* m_owner{nullptr};
    OMThread* m_peerThread{nullptr};
    // TearDown() empties this pointer on m_peerThread. Left to the fixture's destructor, the peer
    // would be deleted on the test's thread.
    std::unique_ptr<CRunModePeer> m_peer;
};

}  // namespace uscrunmode
