#include "CMDI/ICmd.h"

#include "CMDI/CAsyncRunner.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CCmdTreeLimits.h"
#include "CMDI/CMDIEvents.h"
#include "CMDI/CMsg2TraceStreamer.h"
#include "CMDI/CVariableToAttributeStreamer.h"
#include "CMDI/ICmdCB.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISimpleAttribute.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <set>

namespace CMDI {

namespace {

constexpr const char* kExecuting = "executing:  ";
constexpr const char* kSuccessful = "successful: ";
constexpr const char* kFailed = "failed:     ";

// The aliases that commands nested in the one being read have taken: a
// parent keeps only the aliases of its own attributes (and of the plain
// objects it holds, such as a message), never those of its child commands.
thread_local std::set<const SERI::ISimpleAttribute*> t_claimedAliases;
thread_local std::int32_t t_readDepth = 0;

}  // namespace

ICmd::ICmd() = default;

ICmd::~ICmd() = default;

void* ICmd::operator new(std::size_t size)
{
    return ::operator new(size);
}

void ICmd::operator delete(ICmd* command, std::destroying_delete_t)
{
    destroy(command);
}

void ICmd::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void ICmd::destroy(ICmd* command)
{
    command->stopRunner();
    void* const storage = dynamic_cast<void*>(command);
    command->~ICmd();
    ::operator delete(storage);
}

void ICmd::stopRunner()
{
    if (m_runner != nullptr) {
        m_runner->stopDispatching();
    }
}

SERI::IInputStreamer& ICmd::read(SERI::IInputStreamer& in)
{
    m_aliases.clear();
    const std::size_t first = in.getAliasList().size();
    ++t_readDepth;
    // Beyond the tree's bounds nothing more is read: the format error stops
    // the reader.
    if (CCmdTreeLimits::enter(in, getClassName())) {
        SERI::IComplexType::read(in);
    }
    CCmdTreeLimits::leave();
    --t_readDepth;
    const SERI::IStreamer::AliasList& collected = in.getAliasList();
    for (std::size_t i = first; i < collected.size(); ++i) {
        const SERI::ISimpleAttribute* attribute = collected[i].get();
        if (t_claimedAliases.insert(attribute).second) {
            m_aliases.push_back(collected[i]);
        }
    }
    if (t_readDepth == 0) {
        t_claimedAliases.clear();
    }
    return in;
}

void ICmd::attach(CCmdSession* session)
{
    if (!VXK_CHECK(session != nullptr, "ICmd", 1)) {
        return;
    }
    m_session = session;
    if (m_runner == nullptr) {
        m_runner = std::make_unique<CAsyncRunner>(*this, session->getThread());
    }
    onAttached();
}

void ICmd::execute(ICmdCB* callback)
{
    if (!VXK_CHECK(m_runner != nullptr, "ICmd", 2)) {
        return;
    }
    if (isRunning()) {
        traceText("executed while still running: refused", TCSI::kError);
        return;
    }
    m_cancelled.store(false);
    m_callback.store(callback);
    if (m_session != nullptr) {
        m_session->setCurrentCommand(this);
        const TCSI::CTraceChannel& channel = getTraceChannel();
        if (channel.isEnabled(TCSI::kInfo)) {
            TCSI::trace(channel, TCSI::kInfo, TCSI::kDefault,
                        std::string(static_cast<std::size_t>(3 * m_session->getDepth()), ' ') + kExecuting +
                            CMsg2TraceStreamer::describe(*this, true));
        }
        m_session->increaseDepth();
    }
    postToRunner(new evCMDIDoExecute(), 3);
}

void ICmd::notifySuccessful()
{
    report(true);
}

void ICmd::notifyFailed()
{
    report(false);
}

void ICmd::report(bool successful)
{
    std::lock_guard<std::recursive_mutex> guard(m_reportMutex);
    successful = successful && !m_sendRefused.load();
    if (m_session != nullptr) {
        if (m_session->getCurrentCommand() == this) {
            m_session->setCurrentCommand(nullptr);
        }
        m_session->decreaseDepth();
    }
    if (!VXK_CHECK(m_runner != nullptr, "ICmd", 4)) {
        return;
    }
    if (m_runner->isCheckingTimeout()) {
        postToRunner(new evCMDICancelTimeout(), 5);
    }
    const TCSI::CTraceChannel& channel = getTraceChannel();
    const std::int32_t level = successful ? TCSI::kInfo : TCSI::kWarning;
    if (channel.isEnabled(level)) {
        const std::int32_t depth = m_session != nullptr ? m_session->getDepth() : 0;
        TCSI::trace(channel, level, TCSI::kDefault,
                    std::string(static_cast<std::size_t>(3 * depth), ' ') + (successful ? kSuccessful : kFailed) +
                        CMsg2TraceStreamer::describe(*this, true));
    }
    if (ICmdCB* callback = m_callback.exchange(nullptr); callback != nullptr) {
        callback->report(successful);
    }
}

void ICmd::cancel()
{
    m_cancelled.store(true);
    {
        // Not held for `onCancel`: a command's report may come from under a
        // lock of its own work (a catalog's, a device's) that `onCancel` takes.
        std::lock_guard<std::recursive_mutex> guard(m_reportMutex);
        if (m_session != nullptr && m_session->getCurrentCommand() == this) {
            m_session->setCurrentCommand(nullptr);
        }
        m_callback.store(nullptr);
    }
    if (m_runner != nullptr && m_runner->isCheckingTimeout()) {
        postToRunner(new evCMDICancelTimeout(), 6);
    }
    onCancel();
}

void ICmd::stopTimeout()
{
    if (m_runner != nullptr && m_runner->isCheckingTimeout()) {
        postToRunner(new evCMDICancelTimeout(), 9);
    }
}

void ICmd::startTimeout(std::int32_t ms)
{
    if (!VXK_CHECK(m_runner != nullptr && ms > 0, "ICmd", 7)) {
        return;
    }
    postToRunner(new evCMDIWaitForTimeout(static_cast<std::uint32_t>(ms)), 8);
}

void ICmd::postToRunner(OMEvent* event, std::int32_t line)
{
    // At the program's end a command may still be driven from another thread
    // after its session's thread stopped: what it asks goes with the rest.
    if (!m_runner->gen(event)) {
        VXK_CHECK(m_runner->isThreadStopping() || m_runner->isBehaviorEnded(), "ICmd", line);
    }
}

void ICmd::traceText(const std::string& text, std::int32_t level) const
{
    if (m_session == nullptr) {
        return;
    }
    const TCSI::CTraceChannel& channel = getTraceChannel();
    if (channel.isEnabled(level)) {
        TCSI::trace(channel, level, TCSI::kDefault, std::string(getClassName()) + ": " + text);
    }
}

TCSI::COutsideDoor& ICmd::getMessageDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::CMDI, "Script message");
    return door;
}

const TCSI::CTraceChannel& ICmd::getTraceChannel() const
{
    if (m_session != nullptr && m_session->getTraceChannel() != nullptr) {
        return *m_session->getTraceChannel();
    }
    return TCSI::Channel::CMDI;
}

bool ICmd::copyVariablesToAttributes()
{
    for (const auto& alias : m_aliases) {
        CVariableToAttributeStreamer streamer(*this);
        if (!streamer.copy(*alias)) {
            traceText(streamer.getErrorText(), TCSI::kError);
            return false;
        }
    }
    return true;
}

}  // namespace CMDI
