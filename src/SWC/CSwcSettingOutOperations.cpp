#include "SWC/CSwcSettingOutOperations.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ControllerParts.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <string>

namespace SWC {

namespace {

using namespace Param;

float floatOf(const PARI::CParameterRef& parameter, PARI::EParamLayer layer)
{
    const PARI::CVariant* value = parameter->getValue(layer, layer == PARI::kLayerTemp);
    return value != nullptr && value->isScalar() ? value->getFloat() : 0.0F;
}

bool isPresserFootList(std::int32_t paramId)
{
    return paramId >= VXK_PRESSER_FOOT_RECOMMENDATION && paramId <= VXK_PRESSER_FOOT_ACCESSORIES;
}

bool isListedTool(std::int32_t paramId)
{
    return paramId >= VXK_PRESSER_FOOT_ALTERNATIVES && paramId <= VXK_STITCH_PLATE_ACCESSORIES;
}

}  // namespace

// Presser-foot pressure

void COutOpPresserFootPressure::applyPressure(std::int32_t paramId, bool entering)
{
    PARI::CParameterRef decided;
    const double pressure = CSWCHelper::getPresserFootPressure(decided);
    m_controller->updatePresserFootPressure(static_cast<float>(pressure));
    if (!decided.isNull()) {
        m_controller->queueParameterChanged(decided);
    } else if (entering) {
        enterControlLinkScope(paramId);
    } else {
        publishControlLink(paramId);
    }
}

void COutOpPresserFootPressure::onCLChange(std::int32_t paramId)
{
    applyPressure(paramId, false);
}

void COutOpPresserFootPressure::onCLEnterScope(std::int32_t paramId)
{
    applyPressure(paramId, true);
}

// Dedicated presser-foot pressure

void COutOpDedicatedPresserFootPressure::synchronizePressure()
{
    const PARI::CParameterRef dedicated = readControlLink(SEW_DEDICATED_PRESSER_FOOT_PRESSURE);
    const PARI::CParameterRef pressure = readControlLink(SEW_PRESSER_FOOT_PRESSURE);
    if (dedicated.isNull()) {
        if (!pressure.isNull()) {
            m_controller->queueParameterChanged(pressure);
        }
    } else if (!pressure.isNull()) {
        if (dedicated->hasLayer(PARI::kLayerUser)) {
            const PARI::CParameterRef synchronized(pressure->clone());
            synchronized->setFloat(floatOf(dedicated, PARI::kLayerTemp));
            synchronized->setUserFloat(floatOf(dedicated, PARI::kLayerUser));
            m_controller->queueParameterChanged(synchronized);
        } else {
            m_controller->queueParameterChanged(pressure);
        }
    }
    PARI::CParameterRef decided;
    m_controller->updatePresserFootPressure(static_cast<float>(CSWCHelper::getPresserFootPressure(decided)));
}

void COutOpDedicatedPresserFootPressure::seedDedicatedPressure()
{
    const PARI::CParameterRef dedicated = readControlLink(SEW_DEDICATED_PRESSER_FOOT_PRESSURE);
    const PARI::CParameterRef pressure = readControlLink(SEW_PRESSER_FOOT_PRESSURE);
    if (dedicated.isNull() || pressure.isNull() || dedicated->hasLayer(PARI::kLayerUser)) {
        return;
    }
    const PARI::CParameterRef& source = PARI::isParameterValueSet(pressure) ? pressure : dedicated;
    if (!PARI::isParameterValueSet(source)) {
        return;
    }
    const PARI::CParameterRef seeded(dedicated->clone());
    seeded->setFloat(floatOf(source, PARI::kLayerTemp));
    writeControlLink(seeded);
}

void COutOpDedicatedPresserFootPressure::onCLChange(std::int32_t paramId)
{
    publishControlLink(paramId);
    synchronizePressure();
}

void COutOpDedicatedPresserFootPressure::onCLEnterScope(std::int32_t paramId)
{
    enterControlLinkScope(paramId);
    seedDedicatedPressure();
    synchronizePressure();
}

// Thread tension

void COutOpThreadTension::onCLChange(std::int32_t paramId)
{
    if (paramId == SEW_THREAD_TENSION) {
        m_controller->updateThreadTension();
    }
    m_controller->publishThreadTension();
}

void COutOpThreadTension::onCLExitScope(std::int32_t paramId)
{
    exitControlLinkScope(paramId);
    if (paramId == SEW_THREAD_TENSION) {
        m_controller->updateThreadTension();
    }
}

// Thread-tension strategies

std::int32_t COutOpThreadTensionStrategy::readStrategy(std::int32_t paramId)
{
    const PARI::CParameterRef strategy = readStateOutput(paramId);
    return PARI::isParameterValueSet(strategy) ? strategy->getValue()->getLong() : 0;
}

void COutOpThreadTensionStrategy::applyStrategy(std::int32_t paramId)
{
    m_controller->setThreadTensionStrategy(readStrategy(paramId));
}

void COutOpThreadTensionStrategyDirectionalSewing::applyStrategy(std::int32_t paramId)
{
    if (m_controller->hasFabricFeedX()) {
        m_controller->setDirectionalSewingThreadTensionStrategy(readStrategy(paramId));
    }
}

void COutOpThreadTensionStrategy::onSOChange(std::int32_t paramId)
{
    applyStrategy(paramId);
    publishStateOutput(paramId);
}

void COutOpThreadTensionStrategy::onSOExitScope(std::int32_t paramId)
{
    applyStrategy(paramId);
    publishLost(paramId);
}

// Upper feed

void COutOpUpperFeedY::onCLChange(std::int32_t paramId)
{
    publishControlLink(paramId);
    updateStitchAndSnapshot(-1, paramId, 0, false);
}

void COutOpUpperFeedY::onCLEnterScope(std::int32_t paramId)
{
    enterControlLinkScope(paramId);
    updateStitchAndSnapshot(-1, paramId, 0, false);
}

// Feed dog

void COutOpPatternNeedsFeedDogInactive::onSOChange(std::int32_t paramId)
{
    publishStateOutput(paramId);
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef needsInactive = usp->getStateOutputParameter(paramId, -1, -1, -1);
    if (PARI::isParameterValueSet(needsInactive)) {
        m_changeRequests.sendMsgPARChangeParameter(VXK_FEED_DOG_IS_UP, !needsInactive->getValue()->getBool());
    }
}

void COutOpPatternNeedsFeedDogInactive::onSOExitScope(std::int32_t paramId)
{
    publishLost(paramId);
    if (processor() != nullptr) {
        m_changeRequests.sendMsgPARChangeParameter(VXK_FEED_DOG_IS_UP, true);
    }
}

// Tool notification

COutOpSewingToolNotification::COutOpSewingToolNotification(ISewingController* controller)
    : COutOperation(controller), m_lmsSensor(controller != nullptr ? controller->getLmsSensorCB() : nullptr)
{
    if (controller == nullptr) {
        ::assertionFailed("COutOpSewingToolNotification", 42);
    }
    if (m_lmsSensor == nullptr) {
        ::assertionFailed("COutOpSewingToolNotification", 43);
    }
}

void COutOpSewingToolNotification::handleTool(std::int32_t paramId)
{
    if (paramId == VXK_PRESSER_FOOT_RECOMMENDATION) {
        updatePresserFootRecommendation();
    }
    if (isPresserFootList(paramId) && m_lmsSensor != nullptr && CSWCHelper::isLmsFootAvailable()) {
        m_lmsSensor->signalLmsPresserFootPossible();
    }
}

void COutOpSewingToolNotification::publishList(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef tools = usp->getStateOutputParameter(paramId, -1, -1, -1);
    if (tools.isNull()) {
        return;
    }
    if (tools->getId() != paramId) {
        ::assertionFailed("COutOpSewingToolNotification", 185);
    }
    if (!isListedTool(paramId)) {
        return;
    }
    std::string available;
    const PARI::CParameterRef availableNames = PARI::getParameter(VXK_PRESSER_FOOT_AVAILABLE_NAMES);
    if (PARI::isParameterValueSet(availableNames) && availableNames->getValue()->isString()) {
        available = availableNames->getValue()->getString();
    }
    std::string listed;
    CSWCHelper::intersectWithParameterList(listed, tools, available);
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(listed))));
}

void COutOpSewingToolNotification::onCLChangeRange(std::int32_t /*paramId*/)
{
}

void COutOpSewingToolNotification::onCLChangeScope(std::int32_t paramId)
{
    handleTool(paramId);
}

void COutOpSewingToolNotification::onCLChangeValue(std::int32_t paramId)
{
    handleTool(paramId);
}

void COutOpSewingToolNotification::onCLEnterScope(std::int32_t paramId)
{
    handleTool(paramId);
}

void COutOpSewingToolNotification::onCLExitScope(std::int32_t paramId)
{
    publishList(paramId);
}

void COutOpSewingToolNotification::onSOChangeRange(std::int32_t paramId)
{
    handleTool(paramId);
}

void COutOpSewingToolNotification::onSOChangeScope(std::int32_t paramId)
{
    publishList(paramId);
}

void COutOpSewingToolNotification::onSOChangeValue(std::int32_t paramId)
{
    publishList(paramId);
}

void COutOpSewingToolNotification::onSOEnterScope(std::int32_t paramId)
{
    publishList(paramId);
}

void COutOpSewingToolNotification::onSOExitScope(std::int32_t paramId)
{
    handleTool(paramId);
}

}  // namespace SWC
