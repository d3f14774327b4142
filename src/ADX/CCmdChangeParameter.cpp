#include "ADX/CCmdChangeParameter.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CADXParamHandler.h"

namespace ADX {

CCmdChangeParameter::CCmdChangeParameter(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                                         CADXParamHandler& parameters)
    : m_parameters(parameters)
{
    readArguments(*input, payloadLength);
    m_valid = !m_stopped && !hasMalformedArguments();
}

bool CCmdChangeParameter::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (m_stopped) {
        return false;
    }
    if (name == "Id") {
        if (!readInt32Value(input, valueLength, m_id)) {
            setErrorCode(kErrorBadId);
            m_stopped = true;
            return false;
        }
        m_hasId = true;
        return true;
    }
    if (name == "Value") {
        m_value = readTextValue(input, valueLength);
        return true;
    }
    return false;
}

bool CCmdChangeParameter::execute()
{
    if (!m_valid) {
        return false;
    }
    // Without an "Id" there is nothing to change. A change the handler
    // refuses (unknown id, a value that does not fit, no owner) answers
    // "false" with the reason's code: the host is never told "true" for a
    // value the parameter did not take.
    if (m_hasId) {
        const CADXParamHandler::EChangeResult result = m_parameters.changeParameter(m_id, m_value);
        if (result != CADXParamHandler::kChangeTaken) {
            setErrorCode(result);
            return false;
        }
    }
    m_result = true;
    return true;
}

std::string CCmdChangeParameter::getReply()
{
    buildStatusReply(m_reply, m_result);
    return m_reply;
}

}  // namespace ADX
