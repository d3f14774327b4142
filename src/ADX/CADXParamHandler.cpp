#include "ADX/CADXParamHandler.h"

#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/IParamObserver.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

namespace ADX {

bool CADXParamHandler::checkId(std::int32_t id, const char* what)
{
    if (PARI::CParamInfo::isValidId(id) && id >= 0 && id <= PARI::kParamIdMax) {
        return true;
    }
    // A host sweeping the ids writes at most one line a second.
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Host parameter id");
    door.tell(std::string("Data exchange: ") + what + " of parameter " + std::to_string(id) +
              " refused: no such parameter");
    return false;
}

CADXParamHandler::EChangeResult CADXParamHandler::changeParameter(std::int32_t id, const std::string& value)
{
    if (!checkId(id, "change")) {
        return kChangeNoSuchId;
    }
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Host parameter change");
    if (PARI::countChangeParameterReceivers(id) == 0) {
        door.refuse(PARI::COutsideParameterValue::describeId(id) + ": no owner takes it");
        return kChangeNoOwner;
    }
    if (!door.admit(PARI::CParameter::getClassPool()) || !door.admit(PARI::CVariant::getClassPool()) ||
        !door.admit(PARI::CMsgPARChangeParameter::getClassPool())) {
        return kChangeNoRoom;
    }
    const PARI::CVariantRef converted = PARI::COutsideParameterValue::admitText(door, id, value);
    if (converted.isNull()) {
        return kChangeValueRefused;
    }
    const PARI::CParameterRef request(new PARI::CParameter(static_cast<std::uint16_t>(id), converted.get()));
    // The owner may be gone since it was counted.
    if (!sendMsgPARChangeParameter(request)) {
        door.refuse(PARI::COutsideParameterValue::describeId(id) + ": no owner takes it");
        return kChangeNoOwner;
    }
    return kChangeTaken;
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
