#include "ADX/CADXParamHandler.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/IParamObserver.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <climits>
#include <cstdlib>

namespace ADX {

namespace {

std::int32_t parseLong(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool CADXParamHandler::checkId(std::int32_t id, const char* what)
{
    if (PARI::CParamInfo::isValidId(id) && id >= 0 && id <= PARI::kParamIdMax) {
        return true;
    }
    TCSI::trace(
        TCSI::Channel::ADX, TCSI::kError, TCSI::kDefault,
        std::string("Data exchange: ") + what + " of parameter " + std::to_string(id) + " refused: no such parameter");
    return false;
}

bool CADXParamHandler::changeParameter(std::int32_t id, const std::string& value)
{
    if (!checkId(id, "change")) {
        return false;
    }
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Host parameter change");
    if (!door.admit(PARI::CParameter::getClassPool()) || !door.admit(PARI::CVariant::getClassPool()) ||
        !door.admit(PARI::CMsgPARChangeParameter::getClassPool())) {
        return false;
    }
    PARI::CVariant* converted = nullptr;
    switch (PARI::CParamInfo::getType(id)) {
    case PARI::kVarBool:
        converted = new PARI::CVariant(value == "true");
        break;
    case PARI::kVarLong:
        converted = new PARI::CVariant(parseLong(value));
        break;
    case PARI::kVarFloat:
        converted = new PARI::CVariant(std::strtof(value.c_str(), nullptr));
        break;
    case PARI::kVarString:
        converted = new PARI::CVariant(value);
        break;
    default:
        return false;
    }
    const PARI::CParameterRef request(new PARI::CParameter(static_cast<std::uint16_t>(id), converted));
    return sendMsgPARChangeParameter(request);
}

bool CADXParamHandler::listen(std::int32_t id)
{
    if (!checkId(id, "listening")) {
        return false;
    }
    m_listened.insert(id);
    setListening(id, true);
    return true;
}

bool CADXParamHandler::unlisten(std::int32_t id)
{
    if (!checkId(id, "end of listening")) {
        return false;
    }
    setListening(id, false);
    m_listened.erase(id);
    return true;
}

void CADXParamHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (m_observer == nullptr || parameter.get() == nullptr || !m_listened.contains(parameter->getId()) ||
        !PARI::isParameterValueSet(parameter, PARI::kLayerTemp, true)) {
        return;
    }
    m_observer->onChangeRequest(parameter);
}

}  // namespace ADX
