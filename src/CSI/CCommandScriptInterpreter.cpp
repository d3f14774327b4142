#include "CSI/CCommandScriptInterpreter.h"

#include "CSI/CCommandFrame.h"
#include "CSI/CSIEvents.h"
#include "CSI/CScriptResult.h"
#include "CSI/CScriptVariableHandler.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferWriter.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CSI {

namespace {

constexpr const char* kAbortVariable = "$abort";

// The whole message behind `reader`; the protocol bounds its size.
std::string readMessage(BTI::ITypedReader& reader)
{
    std::string message;
    char chunk[4096];
    for (;;) {
        const std::int32_t count = reader.readRaw(chunk, static_cast<std::int32_t>(sizeof(chunk)));
        if (count <= 0) {
            break;
        }
        message.append(chunk, static_cast<std::size_t>(count));
    }
    return message;
}

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::CSI, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

std::string CCommandScriptInterpreter::writeResult(CResult& result)
{
    std::string text;
    {
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLStreamer out(writer);
        VXK_CHECK(out.isGood(), "CCommandScriptInterpreter", 6);
        out.streamComplexType(result);
    }
    return text;
}

CCommandScriptInterpreter::CCommandScriptInterpreter(OMThread* thread)
    : OMReactive(thread),
      m_variableHandler(std::make_unique<CScriptVariableHandler>(thread, *this)),
      m_working(getRootState(), m_deinitialized),
      m_deinitialized(getRootState())
{
    getRootState().setDefault(m_working);
}

// A running script, or an ended one whose executer has not yet deleted
// itself, goes with the set of executers.
CCommandScriptInterpreter::~CCommandScriptInterpreter() = default;

void CCommandScriptInterpreter::initialize(SYMI::CTokenRef token)
{
    if (!startBehavior()) {
        token.fail();
    }
    m_variableHandler->initialize(token);
}

void CCommandScriptInterpreter::prepareTerminate(SYMI::CTokenRef /*token*/)
{
    post(*this, new evCSIdoPrepareTerminate());
}

bool CCommandScriptInterpreter::registerChannels()
{
    return registerChannels(SPDI::ISerialProtokollMGR::getInstance());
}

bool CCommandScriptInterpreter::registerChannels(SPDI::ISerialProtokollMGR* manager)
{
    return m_channel.open(manager, kChannelId, this, *this) && m_variableHandler->registerChannel(*manager);
}

void CCommandScriptInterpreter::unregisterChannels()
{
    m_channel.close();
    m_variableHandler->unregisterChannel();
}

void CCommandScriptInterpreter::protokollConnectionFailed()
{
    m_channel.noticeLost([this] { return post(*this, new evCSIOnStreamError()); });
}

void CCommandScriptInterpreter::protokollError()
{
    protokollConnectionFailed();
}

void CCommandScriptInterpreter::protokollReceived()
{
    m_channel.noticeReceived([this] { return post(*this, new evCSIOnStreamReceived()); });
}

void CCommandScriptInterpreter::protokollSent()
{
    m_channel.noticeSent([this] { return post(*this, new evCSIOnStreamSent()); });
}

void CCommandScriptInterpreter::lostNoticeTaken()
{
    m_channel.lostNoticeTaken();
}

void CCommandScriptInterpreter::sentNoticeTaken()
{
    m_channel.sentNoticeTaken();
}

void CCommandScriptInterpreter::readCommandFrames()
{
    // One event may stand for several messages: each is one frame.
    m_channel.receiveEach([this](BTI::ITypedReader& reader) { runCommand(readMessage(reader)); });
}

void CCommandScriptInterpreter::abortRunningScript()
{
    // One request ends the script; a host that sends frame after frame
    // meanwhile asks for nothing more.
    if (m_executer != nullptr && !m_abortRequested) {
        m_abortRequested = m_executer->trySetSessionVariable(kAbortVariable, 1.0);
    }
}

void CCommandScriptInterpreter::runCommand(const std::string& message)
{
    if (m_executer != nullptr) {
        abortRunningScript();
        return;
    }
    CMDI::CCmdExecuter* executer = loadFrame(message);
    if (executer == nullptr) {
        return;
    }
    m_executer = executer;
    m_abortRequested = false;
    // The executer deletes itself after it has reported the end; until then
    // the set keeps it.
    m_executers.keep(*executer);
    executer->withdrawWhenAborted();
    executer->run(this, true);
}

CMDI::CCmdExecuter* CCommandScriptInterpreter::loadFrame(const std::string& message)
{
    // What a host's frame makes the readers below write (the parser's, the
    // script reader's) and the refusals here: at most a line a second. The
    // script's own lines, once it runs, are not the frame's.
    static TCSI::COutsideDoor door(TCSI::Channel::CSI, "Host script");
    const TCSI::COutsideLineScope lines(door);
    const CCommandFrame frame(message);
    switch (frame.getStatus()) {
    case CCommandFrame::Status::kNoStartTag:
        traceError("No <CSI_Command> in a message of " + std::to_string(message.size()) + " bytes");
        return nullptr;
    case CCommandFrame::Status::kBadLength:
        traceError("Command frame without a valid length");
        sendFailedResponse();
        return nullptr;
    case CCommandFrame::Status::kTooLong:
        traceError("Command frame announces " + std::to_string(frame.getAnnouncedLength()) +
                   " bytes, more than it holds or than a script may have");
        sendFailedResponse();
        return nullptr;
    case CCommandFrame::Status::kRead:
        break;
    }
    if (!frame.hasEndTag()) {
        TCSI::trace(TCSI::Channel::CSI, TCSI::kWarning, TCSI::kDefault, "Command frame without </CSI_Command>");
    }
    auto* executer = new CMDI::CCmdExecuter(getThread());
    if (!executer->loadFromString(frame.getObjectText())) {
        // On its own thread, before anything was queued for it.
        delete executer;
        traceError("Command script of the host does not load");
        sendFailedResponse();
        return nullptr;
    }
    return executer;
}

void CCommandScriptInterpreter::onScriptDone(bool successful)
{
    CResult result;
    result.setSuccessful(successful);
    if (m_executer != nullptr) {
        if (const auto* variables = m_executer->getSession().getVariableContext(false)) {
            for (const auto& [name, value] : variables->getVariables()) {
                result.addVariable(name, value);
            }
        }
        m_executer = nullptr;
    }
    sendResponse(writeResult(result));
}

void CCommandScriptInterpreter::sendFailedResponse()
{
    CResult result;
    result.setSuccessful(false);
    sendResponse(writeResult(result));
}

void CCommandScriptInterpreter::sendResponse(const std::string& result)
{
    if (m_channel.getPort() == nullptr) {
        return;
    }
    const std::string framed = CCommandFrame::frameResponse(result);
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    m_channel.getPort()->createWriter(writer);
    if (!VXK_CHECK(!writer.isNull() && writer->isGood(), "CCommandScriptInterpreter", 7)) {
        return;
    }
    writer->writeRaw(framed.data(), static_cast<std::int32_t>(framed.size()));
    writer->flush();
}

}  // namespace CSI
