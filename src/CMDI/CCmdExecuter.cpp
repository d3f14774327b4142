#include "CMDI/CCmdExecuter.h"

#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CMDIEvents.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CTextFileInput.h"
#include "SERI/IFileContainer.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <utility>

namespace CMDI {

namespace {

constexpr const char* kAbortVariable = "$abort";
// Scripts without a directory are looked for on the data drive.
constexpr const char* kDefaultDirectory = "V:";

OMThread* chooseThread(OMThread* thread)
{
    OMThread* chosen = thread != nullptr ? thread : OMThread::getCurrentThread();
    VXK_CHECK(chosen != nullptr && chosen != OMThread::getMainThread(), "CCmdExecuter", 1);
    return chosen;
}

}  // namespace

CCmdExecuter::CCmdExecuter(OMThread* thread)
    : TCSI::CObservableReactive(chooseThread(thread), "CCmdExecuter"),
      m_session(std::make_unique<CCmdSession>(getThread(), this)),
      m_root(std::make_unique<CCmdComposite>()),
      m_running(getRootState())
{
    getRootState().setDefault(m_running);
    VXK_CHECK(startBehavior(), "CCmdExecuter", 2);
}

CCmdExecuter::~CCmdExecuter()
{
    // A visit of the observables reads the session and the script name.
    withdrawObservable();
    if (m_keeper != nullptr) {
        m_keeper->forget(*this);
    }
    // Deleted while its script runs: the commands are cancelled first, so
    // that none is left waiting on something that would call it back; nobody
    // is told of the end.
    m_client = nullptr;
    if (std::exchange(m_scriptRunning, false)) {
        m_root->cancel();
    }
    m_root.reset();
    m_session.reset();
    m_traceChannel.reset();
}

void* CCmdExecuter::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CCmdExecuter::operator delete(CCmdExecuter* executer, std::destroying_delete_t)
{
    executer->stopNotifier();
    OMReactive::destroy(executer);
}

void CCmdExecuter::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

bool CCmdExecuter::readScript(SERI::IInputStreamer& input)
{
    // A new script replaces the commands of an earlier load.
    m_root->clearCommands();
    return m_root->readScript(input);
}

bool CCmdExecuter::load(const std::string& path)
{
    m_scriptName = path;
    std::string directory = kDefaultDirectory;
    std::string fileName = path;
    if (const std::size_t slash = path.find('\\'); slash != std::string::npos) {
        directory = path.substr(0, slash + 1);
        fileName = path.substr(slash + 1);
    }
    SERI::CTextFileInput input(fileName, directory, SERI::kFormatByName, false);
    if (!readScript(input)) {
        TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault, "Failed to load: " + path);
        return false;
    }
    if (m_traceChannel == nullptr) {
        // The channel keeps a pointer to its name, which lives as long as it.
        m_channelName = path;
        m_traceChannel = std::make_unique<TCSI::CTraceChannel>(m_channelName.c_str(), TCSI::kError);
        m_session->setTraceChannel(m_traceChannel.get());
    }
    return true;
}

bool CCmdExecuter::loadFromString(const std::string& text)
{
    MMU::CRcPtr<BTI::ITypedReader> reader(
        new SERI::CStringBufferReader(text.data(), static_cast<std::int32_t>(text.size())));
    SERI::CTextFileInput input(reader, SERI::kFormatXml);
    if (!readScript(input)) {
        TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault, "Failed to load in ScriptString");
        return false;
    }
    return true;
}

std::uint32_t CCmdExecuter::run(ICmdExecuterCB* client, bool autoTerminate)
{
    m_client = client;
    m_autoTerminate = autoTerminate;
    m_scriptRunning = true;
    m_root->attach(m_session.get());
    m_root->forwardToChildren();
    m_root->execute(this);
    return m_session->getSessionId();
}

void CCmdExecuter::terminate()
{
    m_client = nullptr;
    VXK_CHECK(gen(new evCMDITerminate()), "CCmdExecuter", 3);
}

void CCmdExecuter::setSessionVariable(const std::string& name, double value)
{
    VXK_CHECK(gen(new evCMDISetSessionVariable(name, value)), "CCmdExecuter", 4);
}

bool CCmdExecuter::trySetSessionVariable(const std::string& name, double value)
{
    static TCSI::COutsideDoor door(TCSI::Channel::CMDI, "Session variable request");
    return door.tryPost(*this, door.tryCreate<evCMDISetSessionVariable>(name, value));
}

void CCmdExecuter::applySessionVariable(const std::string& name, double value)
{
    CCmdSession::CVariableContext* variables = m_session->getVariableContext(false);
    if (variables != nullptr && variables->hasVariable(name)) {
        variables->setVariable(name, value);
    } else if (name == kAbortVariable) {
        complete(false, m_withdrawWhenAborted);
    }
}

void CCmdExecuter::writeTo(BTI::ITypedWriter& writer) const
{
    OMThread* thread = getThread();
    writer.writeULong(thread != nullptr ? static_cast<std::uint32_t>(thread->getOsThreadId()) : 0U);
    writer.writeString(m_scriptName);
    writer.writeString(m_session->getCurrentCommandName());
}

OMThread* CCmdExecuter::getCallbackThread()
{
    return m_session->getThread();
}

void CCmdExecuter::complete(bool successful, bool withdraw)
{
    if (!m_scriptRunning) {
        return;
    }
    m_scriptRunning = false;
    m_root->cancel();
    // A host's script ended by the host: the messages its commands sent that
    // are still on their way go no further, so it moves nothing more.
    if (withdraw) {
        m_session->getSentMessages().withdrawAll();
    } else {
        m_session->getSentMessages().forget();
    }
    for (const auto& context : m_session->getContexts()) {
        if (successful) {
            context->onSessionSuccessful();
        } else {
            context->onSessionFailed();
        }
    }
    if (m_client != nullptr) {
        if (successful) {
            m_client->onScriptSuccessful();
        } else {
            m_client->onScriptFailed();
        }
    }
    if (m_autoTerminate) {
        terminate();
    }
}

CCmdExecuterSet::~CCmdExecuterSet()
{
    // Deleting an executer cancels its script; its terminate request, if
    // one is queued, goes with it.
    while (!m_executers.empty()) {
        CCmdExecuter* executer = m_executers.back();
        m_executers.pop_back();
        executer->setKeeper(nullptr);
        delete executer;
    }
}

bool CCmdExecuterSet::run(const std::string& path)
{
    auto* executer = new CCmdExecuter();
    if (!executer->load(path)) {
        delete executer;
        return false;
    }
    keep(*executer);
    executer->run(nullptr, true);
    return true;
}

void CCmdExecuterSet::keep(CCmdExecuter& executer)
{
    executer.setKeeper(this);
    m_executers.push_back(&executer);
}

void CCmdExecuterSet::forget(CCmdExecuter& executer)
{
    std::erase(m_executers, &executer);
}

void runAllScripts(const std::string& archiveName, CCmdExecuterSet& keeper)
{
    MMU::CRcPtr<SERI::IFileContainer> container = SERI::IFileContainer::CFactory::instance().openContainer(archiveName);
    if (!container) {
        return;
    }
    FSAI::CFileEnumeratorRef members = container->createEnumerator("*.xml");
    if (members.get() == nullptr) {
        return;
    }
    while (members->hasNext()) {
        const FSAI::CFileEntry entry = members->next();
        if (entry.name.empty() || entry.name.front() == '_') {
            continue;
        }
        keeper.run(archiveName + "|" + entry.name);
    }
}

}  // namespace CMDI
