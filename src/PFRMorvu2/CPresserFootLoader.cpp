#include "PFRMorvu2/CPresserFootLoader.h"

#include "PFRMorvu2/CFootSetApplier.h"
#include "PFRMorvu2/CId2PresserFootFamily.h"
#include "PFRMorvu2/CPFRLocalFactory.h"

#include "CCVI/ConditionItems.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PFRMorvu2 {

namespace {

void reportError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault, text);
}

// The effective value; null when there is no parameter or it holds no value.
const PARI::CVariant* valueOf(const PARI::CParameter* parameter)
{
    if (parameter == nullptr || parameter->isNull()) {
        return nullptr;
    }
    return parameter->getValue();
}

}  // namespace

CPresserFootLoader::CPresserFootLoader()
    : m_applier(std::make_unique<CFootSetApplier>()), m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName))
{
}

CPresserFootLoader::~CPresserFootLoader()
{
    if (m_voting) {
        unregisterImmediatelyBeforeStart();
    }
}

void CPresserFootLoader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("LoadOnOpticRecognized", m_loadOnOpticRecognized));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("RememberLastSelectedFoot", m_rememberLastSelectedFoot));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("SaveFoot", m_saveFoot));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("WrongFamilyCondition", m_wrongFamilyCondition));
    context.streamCollection(SERI::CComplexCollection<std::vector<std::unique_ptr<CId2PresserFootFamily>>>(
        "Id2Family", m_families, &CPFRLocalFactory::getInstance()));
}

bool CPresserFootLoader::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool configured = persistence != nullptr && persistence->loadObject(this);
    if (!configured) {
        reportError(std::string("Configuration ") + kClassName + " not loaded");
    }
    for (const auto& family : m_families) {
        family->setApplier(m_applier.get());
    }
    m_conditionItem = m_wrongFamilyCondition.empty() ? 0 : CCVI::getConditionItemId(m_wrongFamilyCondition);
    if (!m_wrongFamilyCondition.empty() && m_conditionItem == CCVI::kNoConditionItem) {
        reportError("WrongFamilyCondition " + m_wrongFamilyCondition + " is no condition item");
    }
    const bool published = m_set->loadAndPublish();
    if (!published) {
        reportError(std::string("Parameter set ") + kSetName + " not loaded");
    }
    return configured && published;
}

bool CPresserFootLoader::resolveRelations()
{
    setListening(kOpticRecognizedId, true);
    setListening(kCurrentFootNameId, true);
    setListening(kLmsRequiredId, true);
    setServing(kFootNameId, true);
    setServing(kRecognizedId, true);
    return true;
}

void CPresserFootLoader::initialize(SYMI::CTokenRef /*token*/)
{
    registerImmediatelyBeforeStart();
    m_voting = true;
}

bool CPresserFootLoader::loadFootByName(const std::string& footName)
{
    if (m_family == nullptr) {
        return false;
    }
    m_lastLoadSucceeded = m_family->loadFootSetByName(footName);
    if (isSelectedFootInFamily()) {
        reportCondition(true);
    }
    return m_lastLoadSucceeded;
}

bool CPresserFootLoader::isSelectedFootInFamily()
{
    if (m_family == nullptr) {
        return false;
    }
    const PARI::CParameterRef selected = PARI::getParameter(kFootNameId);
    const PARI::CVariant* value = valueOf(selected.get());
    return value != nullptr && value->isString() && m_family->contains(value->getString());
}

void CPresserFootLoader::publishPossibleNames()
{
    std::vector<std::string> names;
    if (m_family != nullptr) {
        m_family->collectPossibleNames(names);
    }
    if (!m_loadOnOpticRecognized) {
        for (const auto& family : m_families) {
            if (family.get() != m_family) {
                family->collectPossibleNames(names);
            }
        }
    }
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kPossibleNamesId), new PARI::CVariant(names))));
}

void CPresserFootLoader::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    if (parameter == nullptr) {
        return;
    }
    const PARI::CVariant* value = valueOf(parameter);
    switch (parameter->getId()) {
    case kOpticRecognizedId:
        if (value != nullptr && value->isLong()) {
            onRecognized(value->getLong());
        }
        break;
    case kCurrentFootNameId:
        onCurrentFootNameChanged(*parameter);
        break;
    case kLmsRequiredId:
        m_lmsRequired = value != nullptr && value->isBool() && value->getBool();
        break;
    default:
        break;
    }
}

void CPresserFootLoader::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameter* request = message.getParameter().get();
    const PARI::CVariant* value = valueOf(request);
    if (request == nullptr || value == nullptr) {
        return;
    }
    if (request->getId() == kFootNameId && value->isString()) {
        const std::string name = value->getString();
        if (loadFootByName(name)) {
            sendMsgPARChangeParameter(PARI::CParameterRef(
                new PARI::CParameter(static_cast<std::uint16_t>(kCurrentFootNameId), new PARI::CVariant(name))));
            publishPossibleNames();
        }
    } else if (request->getId() == kRecognizedId && value->isBool()) {
        m_lastLoadSucceeded = value->getBool() && m_lastLoadSucceeded;
        if (!m_lastLoadSucceeded) {
            reportCondition(true);
            if (m_family != nullptr) {
                m_family->loadFamilySet();
            }
            clearCurrentFootName();
            publishPossibleNames();
        }
    }
}

void CPresserFootLoader::onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/)
{
    if (m_started && !m_lmsRequired && m_conditionItem != CCVI::kNoConditionItem &&
        CCVI::CMsgCCVConditionItemStateChanged::isItemObserved(m_conditionItem) && !isSelectedFootInFamily()) {
        denyImmediatelyBeforeStart();
        reportCondition(false);
        return;
    }
    confirmImmediatelyBeforeStart();
}

void CPresserFootLoader::onRecognized(std::int32_t id)
{
    reportCondition(true);
    m_family = nullptr;
    for (const auto& family : m_families) {
        if (family->getId() == id) {
            m_family = family.get();
            break;
        }
    }
    if (m_family == nullptr) {
        publishPossibleNames();
        return;
    }
    if (m_lastLoadSucceeded) {
        if (m_loadOnOpticRecognized) {
            if (m_rememberLastSelectedFoot) {
                m_family->reloadLastFootSet();
            } else {
                m_family->loadFamilySet();
            }
        }
        publishPossibleNames();
        return;
    }
    const PARI::CParameterRef current = PARI::getParameter(kCurrentFootNameId);
    const PARI::CVariant* currentName = valueOf(current.get());
    if (m_saveFoot && currentName != nullptr && currentName->isString()) {
        loadFootByName(currentName->getString());
    } else {
        m_family->loadFamilySet();
    }
    publishPossibleNames();
}

void CPresserFootLoader::onCurrentFootNameChanged(const PARI::CParameter& parameter)
{
    const PARI::CVariant* value = valueOf(&parameter);
    if (value == nullptr) {
        m_set->save();
        return;
    }
    if (!value->isString()) {
        return;
    }
    const PARI::CParameterRef selected = PARI::getParameter(kFootNameId);
    if (!selected) {
        loadFootByName(value->getString());
        return;
    }
    const PARI::CVariant* selectedName = valueOf(selected.get());
    if (selectedName == nullptr || !selectedName->isString()) {
        return;
    }
    if (selectedName->getString() == value->getString()) {
        loadFootByName(value->getString());
    } else {
        m_set->save();
    }
}

void CPresserFootLoader::reportCondition(bool fulfilled)
{
    if (m_conditionItem != CCVI::kNoConditionItem) {
        sendMsgCCVConditionItemStateChanged(m_conditionItem, fulfilled, false);
    }
}

void CPresserFootLoader::clearCurrentFootName()
{
    // The loader owns "PFR": 50 gets a TEMP without value, which the next
    // save takes over.
    const PARI::CParameterRef current = m_set->getParameter(kCurrentFootNameId);
    if (!current) {
        return;
    }
    current->setValue(new PARI::CVariant());
    sendMsgPARParameterChanged(current);
}

}  // namespace PFRMorvu2
