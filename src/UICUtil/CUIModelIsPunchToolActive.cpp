/*
 * Answers whether parameter 525 or 534 holds the string "PUNCH". Nothing is cached: isSelected()
 * reads both values on each query, and a parameter message only makes the observers ask again.
 */
#include "UICUtil/CUIModelIsPunchToolActive.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

namespace UICUtil {

namespace {

CUIModelIsPunchToolActive* s_instance = nullptr;

bool isPunch(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    // An unset parameter counts as no punch; the early return keeps getValue() from being used
    // without a value.
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* const name = parameter->getValue();
    return name->isString() && name->getString() == CUIModelIsPunchToolActive::kPunch;
}

}  // namespace

CUIModelIsPunchToolActive* CUIModelIsPunchToolActive::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUIModelIsPunchToolActive();
        s_instance->retain();
    }
    return s_instance;
}

void CUIModelIsPunchToolActive::destroyInstance()
{
    CUIModelIsPunchToolActive* const instance = s_instance;
    // Cleared before the release, so that a later getInstance() makes a new model instead of
    // handing out the one given up here.
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

CUIModelIsPunchToolActive::CUIModelIsPunchToolActive()
{
    setListening(kStitchPlateId, true);
    setListening(kNeedleId, true);
}

CUIModelIsPunchToolActive::~CUIModelIsPunchToolActive()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

bool CUIModelIsPunchToolActive::isSelected()
{
    return isPunch(kStitchPlateId) || isPunch(kNeedleId);
}

void CUIModelIsPunchToolActive::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    notifyObservers();
}

}  // namespace UICUtil
