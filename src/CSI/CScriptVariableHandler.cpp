#include "CSI/CScriptVariableHandler.h"

#include "CSI/CSIEvents.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"

#include <cstdio>
#include <cstdlib>

namespace CSI {

namespace {

// "name value" with six decimals.
std::string formatVariable(const std::string& name, double value)
{
    char number[64] = {};
    std::snprintf(number, sizeof(number), "%f", value);
    return name + " " + number;
}

// The leading number of `text` (blanks allowed in front); 0 when none.
double parseValue(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? 0.0 : value;
}

}  // namespace

CCommandScriptInterpreter::CScriptVariableHandler::CScriptVariableHandler(OMThread* thread,
                                                                          CCommandScriptInterpreter& interpreter)
    : OMReactive(thread), m_interpreter(interpreter), m_idle(getRootState())
{
    getRootState().setDefault(m_idle);
}

CCommandScriptInterpreter::CScriptVariableHandler::~CScriptVariableHandler() = default;

void CCommandScriptInterpreter::CScriptVariableHandler::initialize(SYMI::CTokenRef token)
{
    if (!startBehavior()) {
        token.fail();
    }
}

bool CCommandScriptInterpreter::CScriptVariableHandler::registerChannel(SPDI::ISerialProtokollMGR& manager)
{
    return m_channel.open(&manager, kChannelId, this, *this);
}

void CCommandScriptInterpreter::CScriptVariableHandler::unregisterChannel()
{
    m_channel.close();
}

void CCommandScriptInterpreter::CScriptVariableHandler::protokollConnectionFailed()
{
    m_channel.noticeLost([this] { return post(*this, new evCSIOnAbortStreamError()); });
}

void CCommandScriptInterpreter::CScriptVariableHandler::protokollReceived()
{
    m_channel.noticeReceived([this] { return post(*this, new evCSIOnAbortStreamReceived()); });
}

void CCommandScriptInterpreter::CScriptVariableHandler::protokollSent()
{
    m_channel.noticeSent([this] { return post(*this, new evCSIOnAbortStreamSent()); });
}

void CCommandScriptInterpreter::CScriptVariableHandler::lostNoticeTaken()
{
    m_channel.lostNoticeTaken();
}

void CCommandScriptInterpreter::CScriptVariableHandler::sentNoticeTaken()
{
    m_channel.sentNoticeTaken();
}

void CCommandScriptInterpreter::CScriptVariableHandler::serveRequests()
{
    m_channel.receiveEach([this](BTI::ITypedReader& reader) {
        std::string request;
        reader.readString(request);
        serveRequest(request);
    });
}

void CCommandScriptInterpreter::CScriptVariableHandler::serveRequest(const std::string& request)
{
    CMDI::CCmdExecuter* executer = m_interpreter.getExecuter();
    const CMDI::CCmdSession::CVariableContext* variables =
        executer != nullptr ? executer->getSession().getVariableContext(false) : nullptr;
    const std::size_t blank = request.find(' ');
    const std::string name = request.substr(0, blank);
    if (name == "?") {
        if (variables != nullptr) {
            for (const auto& [variable, value] : variables->getVariables()) {
                MMU::CRcPtr<BTI::ITypedWriter> writer;
                m_channel.getPort()->createWriter(writer);
                writer->writeString(formatVariable(variable, value));
            }
        }
        return;
    }
    const std::string rest = blank == std::string::npos ? request : request.substr(blank + 1);
    if (rest == "?") {
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_channel.getPort()->createWriter(writer);
        double value = 0.0;
        if (variables != nullptr && variables->getVariable(name, value)) {
            writer->writeString(formatVariable(name, value));
        } else {
            writer->writeString(name);
            writer->writeString(" ---");
        }
        return;
    }
    if (executer != nullptr && !executer->trySetSessionVariable(name, parseValue(rest))) {
        // The executer's line says why; the host hears that this one was not set.
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_channel.getPort()->createWriter(writer);
        writer->writeString(name);
        writer->writeString(" refused");
    }
}

}  // namespace CSI
