#include "EMMCmdCorvel/CEbyHoopCorvel.h"

#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <string>

namespace EMMCmdCorvel {

namespace {

constexpr std::uint16_t kHardwareIdMask = 0xFF;

}  // namespace

CEbyHoopCorvel::CEbyHoopCorvel(HGD::CHoopMgr* hoopMgr) : CEbyHoop(hoopMgr)
{
    setListening(kPresserFootNameId, true);
}

CEbyHoopCorvel::~CEbyHoopCorvel()
{
    setListening(kPresserFootNameId, false);
}

void CEbyHoopCorvel::select(HGD::CHoop* hoop)
{
    m_previousHoop.store(getAttachedHoop());
    setAttachedHoopDefinition(hoop);
}

void CEbyHoopCorvel::applyDetectedHoopType(std::uint16_t hoopType)
{
    HGD::CHoop* hoop = nullptr;
    if (getHoopMgr() != nullptr) {
        hoop = getHoopMgr()->getHoopByHardwareId(hoopType & kHardwareIdMask, getPresserFootName());
    }
    select(hoop);
    if (hoop == nullptr) {
        setPositionX(0);
        setPositionY(0);
    }
    updateHoopConditions(hoop != nullptr ? hoop->getObjectId() : 0);
}

void CEbyHoopCorvel::onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message)
{
    if (message.getItemId() != kEmbroideryModuleCalibrated || message.isFulFilled() || getAttachedHoop() == nullptr) {
        return;
    }
    setPositionX(0);
    setPositionY(0);
    select(nullptr);
}

void CEbyHoopCorvel::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    HGD::CHoop* current = getAttachedHoop();
    if (parameter.isNull() || parameter->getId() != kPresserFootNameId || !PARI::isParameterValueSet(parameter) ||
        current == nullptr || getHoopMgr() == nullptr) {
        return;
    }
    // The new foot's set may describe the same hardware differently.
    const PARI::CVariant* value = parameter->getValue();
    const std::string foot = value != nullptr && value->isString() ? value->getString() : std::string();
    select(getHoopMgr()->getHoopByHardwareId(current->getHardwareId(), foot));
}

}  // namespace EMMCmdCorvel
