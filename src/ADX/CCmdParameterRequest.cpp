#include "ADX/CCmdParameterRequest.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CADXParamHandler.h"

namespace ADX {

CCmdParameterRequest::CCmdParameterRequest(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                                           CADXParamHandler& parameters)
    : m_parameters(parameters)
{
    readArguments(*input, payloadLength);
    if (m_stopped || hasMalformedArguments()) {
        return;
    }
    if (m_action == EAction::None) {
        setErrorCode(kErrorNoAction);
        return;
    }
    m_ready = true;
}

bool CCmdParameterRequest::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (m_stopped) {
        return false;
    }
    if (name == "ParameterId") {
        if (!readInt32Value(input, valueLength, m_id)) {
            setErrorCode(kErrorBadId);
            m_stopped = true;
            return false;
        }
        return true;
    }
    if (name == "Action") {
        const std::string action = readTextValue(input, valueLength);
        if (action == "notify") {
            m_action = EAction::Notify;
        } else if (action == "remove") {
            m_action = EAction::Remove;
        }
        return true;
    }
    return false;
}

bool CCmdParameterRequest::execute()
{
    if (!m_ready) {
        return false;
    }
    const bool done = m_action == EAction::Notify ? m_parameters.listen(m_id) : m_parameters.unlisten(m_id);
    if (!done) {
        // The handler wrote the Error line.
        setErrorCode(kErrorBadId);
        return false;
    }
    m_result = true;
    return true;
}

std::string CCmdParameterRequest::getReply()
{
    buildStatusReply(m_reply, m_result);
    return m_reply;
}

}  // namespace ADX
