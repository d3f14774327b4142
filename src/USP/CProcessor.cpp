#include "USP/ProcessorParts.h"

#include "USPModel/CMachineControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IOperand.h"

#include "PARI/CVariant.h"

#include <atomic>
#include <string>

namespace USP {

namespace {

using EList = CControlLinkObservers::EList;
using EEvent = CControlLinkObservers::EEvent;

// The shared and the private processors run on different threads.
std::atomic<bool> g_globalSwitch{false};

PARI::CParameterRef parameterOf(const COperandRef& link)
{
    return link.isNull() ? PARI::CParameterRef() : link->getParameter();
}

void traceMissing(const char* operation, const PARI::CParameterRef& parameter, const char* what)
{
    traceElementError(std::string("CProcessor::") + operation + "(): parameter " + std::to_string(parameter->getId()) +
                      " has no " + what);
}

// A machine link of its own for a state output the defaults lack.
COperandRef makeMachineLink(std::uint16_t paramId, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max)
{
    const PARI::CParameterRef parameter(new PARI::CParameter(paramId, value, min, max));
    return COperandRef(new CMachineControlLink(parameter));
}

}  // namespace

void CProcessor::setGlobalSwitch(bool flag)
{
    g_globalSwitch.store(flag);
}

bool CProcessor::isGlobalSwitchSet()
{
    return g_globalSwitch.load();
}

COperandRef CProcessor::findControlInputLink(std::int32_t paramId) const
{
    const auto found = myControlInputLinks.find(paramId);
    return found == myControlInputLinks.end() ? COperandRef() : found->second;
}

COperandRef CProcessor::findStateOutputLink(std::int32_t paramId) const
{
    const auto found = myStateOutputLinks.find(paramId);
    return found == myStateOutputLinks.end() ? COperandRef() : found->second;
}

PARI::CParameterRef CProcessor::getControlInputParameter(std::int32_t key) const
{
    return parameterOf(findControlInputLink(key));
}

PARI::CParameterRef CProcessor::getStateOutputParameter(std::int32_t key) const
{
    return parameterOf(findStateOutputLink(key));
}

void CProcessor::acquireLinkedInputKeys(PARI::CParamIdKeySet& keys) const
{
    keys.clear();
    for (const auto& entry : myControlInputLinks) {
        keys.insert(entry.first);
    }
}

void CProcessor::acquireLinkedOutputKeys(PARI::CParamIdKeySet& keys) const
{
    keys.clear();
    for (const auto& entry : myStateOutputLinks) {
        keys.insert(entry.first);
    }
}

void CProcessor::addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myLinkObservers.registerObserver(EList::kControlInputs, observer);
}

void CProcessor::addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myLinkObservers.registerObserver(EList::kStateOutputs, observer);
}

void CProcessor::removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myLinkObservers.unregisterObserver(EList::kControlInputs, observer);
}

void CProcessor::removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer)
{
    myLinkObservers.unregisterObserver(EList::kStateOutputs, observer);
}

void CProcessor::informObservers(EList list, EEvent event, std::int32_t paramId)
{
    if (myNotifyLinkObservers) {
        myLinkObservers.notify(list, event, paramId);
    }
}

// Scope changes are told whatever the observer gate says.
void CProcessor::notifyAll(EList list, EEvent event, const LinkMap& links)
{
    for (const auto& entry : links) {
        myLinkObservers.notify(list, event, entry.first);
    }
}

void CProcessor::prepareLinks(bool observeTemporaryBreaks)
{
    notifyAll(EList::kControlInputs, EEvent::kExitScope, myControlInputLinks);
    notifyAll(EList::kStateOutputs, EEvent::kExitScope, myStateOutputLinks);

    PARI::CParamIdKeySet keys;
    std::vector<std::int32_t> ids;
    myControlInputLinks.clear();
    myMachineDefaultFactory.getControlInputKeys(keys);
    keys.toVector(ids);
    for (const std::int32_t id : ids) {
        myControlInputLinks[id] = myMachineDefaultFactory.getControlInput(id);
    }
    ids.clear();
    myStateOutputLinks.clear();
    myMachineDefaultFactory.getStateOutputKeys(keys);
    keys.toVector(ids);
    for (const std::int32_t id : ids) {
        myStateOutputLinks[id] = myMachineDefaultFactory.getStateOutput(id);
    }
    if (findStateOutputLink(Param::SEW_RANGE_SEWABLE).isNull()) {
        myStateOutputLinks[Param::SEW_RANGE_SEWABLE] =
            makeMachineLink(Param::SEW_RANGE_SEWABLE, new PARI::CVariant(0.0F), new PARI::CVariant(-10000.0F),
                            new PARI::CVariant(10000.0F));
    }
    if (findStateOutputLink(Param::SEW_SNAPSHOT_MODE).isNull()) {
        myStateOutputLinks[Param::SEW_SNAPSHOT_MODE] = makeMachineLink(
            Param::SEW_SNAPSHOT_MODE, new PARI::CVariant(false), new PARI::CVariant(false), new PARI::CVariant(true));
    }

    notifyAll(EList::kControlInputs, EEvent::kEnterScope, myControlInputLinks);
    notifyAll(EList::kStateOutputs, EEvent::kEnterScope, myStateOutputLinks);
    myIsProcessed = false;
    myLinksPrepared = true;
    myIsInitialized = false;
    myTemporaryBreaksObserved = observeTemporaryBreaks;
}

bool CProcessor::setControlLinkRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink,
                                     bool force)
{
    if (parameter.isNull()) {
        return false;
    }
    const COperandRef link = findControlInputLink(parameter->getId());
    const PARI::CParameterRef held = parameterOf(link);
    if (held.isNull() || held->getType() != parameter->getType()) {
        return false;
    }
    const struct {
        const PARI::CVariant* limit;
        const PARI::CParameterRef& owner;
        const char* what;
    } limits[] = {{held->getMin(), held, "lower limit"},
                  {parameter->getMin(), parameter, "new lower limit"},
                  {held->getMax(), held, "upper limit"},
                  {parameter->getMax(), parameter, "new upper limit"}};
    for (const auto& entry : limits) {
        if (entry.limit == nullptr) {
            traceMissing("setControlLinkRange", entry.owner, entry.what);
            return false;
        }
    }
    const std::uint32_t type = held->getType();
    const bool changed = !(PARI::CVariant::equalAsType(held->getMin(), parameter->getMin(), type) &&
                           PARI::CVariant::equalAsType(held->getMax(), parameter->getMax(), type));
    if (changed || force) {
        held->setRuntimeMin(parameter->getMin()->clone());
        held->setRuntimeMax(parameter->getMax()->clone());
        if (notifyLink) {
            link->notify();
        }
        if (informObservers) {
            this->informObservers(EList::kControlInputs, EEvent::kChangeRange, held->getId());
        }
    }
    return true;
}

bool CProcessor::setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t /*pattern*/,
                                       std::int32_t /*segment*/, std::int32_t /*action*/, bool informObservers,
                                       bool notifyLink, bool force)
{
    return setControlLinkRange(parameter, informObservers, notifyLink, force);
}

bool CProcessor::writeLinkValue(const char* operation, const PARI::CParameterRef& parameter, const COperandRef& link,
                                bool force, std::int32_t layer, bool& written)
{
    written = false;
    const PARI::CParameterRef held = parameterOf(link);
    if (held.isNull() || held->getType() != parameter->getType()) {
        return false;
    }
    if (held->isNull()) {
        traceMissing(operation, held, "value");
        return false;
    }
    if (parameter->isNull()) {
        traceMissing(operation, parameter, "new value");
        return false;
    }
    if (layer == 0) {
        held->setDefault(parameter->getValue()->clone());
        written = true;
    } else if (force || !PARI::CVariant::equalAsType(held->getValue(), parameter->getValue(), held->getType())) {
        held->setValue(parameter->getValue()->clone());
        written = true;
    }
    return true;
}

bool CProcessor::setControlLinkValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink,
                                     bool force, std::int32_t layer)
{
    if (parameter.isNull()) {
        return false;
    }
    const COperandRef link = findControlInputLink(parameter->getId());
    if (link.isNull()) {
        return false;
    }
    if (parameter->getId() == Param::SEW_COMBINATION_MIRROR_HORIZONTAL) {
        // The patterns of a combination are mirrored one by one; without a
        // combination there is none to mirror.
        this->informObservers(EList::kControlInputs, EEvent::kChangeValue, Param::SEW_PATTERN_MIRROR_HORIZONTAL);
        return true;
    }
    bool written = false;
    if (!writeLinkValue("setControlLinkValue", parameter, link, force, layer, written)) {
        return false;
    }
    if (!written) {
        return true;
    }
    if (notifyLink) {
        link->notify();
    }
    if (informObservers) {
        this->informObservers(EList::kControlInputs, EEvent::kChangeValue, parameter->getId());
    }
    return true;
}

bool CProcessor::setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t /*pattern*/,
                                       std::int32_t /*segment*/, std::int32_t /*action*/, bool /*informObservers*/,
                                       bool /*notifyLink*/, bool /*force*/, std::int32_t /*layer*/)
{
    // Only an element's own link is written, and without a combination no
    // address names an element.
    static_cast<void>(parameter);
    return false;
}

bool CProcessor::setStateOutputRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink)
{
    if (parameter.isNull()) {
        return false;
    }
    const COperandRef link = findStateOutputLink(parameter->getId());
    const PARI::CParameterRef held = parameterOf(link);
    if (held.isNull() || held->getType() != parameter->getType()) {
        return false;
    }
    if (parameter->getMin() != nullptr) {
        held->setRuntimeMin(parameter->getMin()->clone());
    }
    if (parameter->getMax() != nullptr) {
        held->setRuntimeMax(parameter->getMax()->clone());
    }
    // Writing the value back clamps it to the new limits.
    PARI::CVariant* current = held->getValue();
    held->setValue(current == nullptr ? nullptr : current->clone());
    if (notifyLink) {
        link->notify();
    }
    if (informObservers) {
        this->informObservers(EList::kStateOutputs, EEvent::kChangeRange, held->getId());
    }
    return true;
}

bool CProcessor::setStateOutputValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink)
{
    if (parameter.isNull()) {
        return false;
    }
    const COperandRef link = findStateOutputLink(parameter->getId());
    const PARI::CParameterRef held = parameterOf(link);
    if (held.isNull() || held->getType() != parameter->getType()) {
        return false;
    }
    if (held->isNull() || parameter->isNull()) {
        traceMissing("setStateOutputValue", held->isNull() ? held : parameter, "value");
        return false;
    }
    if (!PARI::CVariant::equalAsType(held->getValue(), parameter->getValue(), held->getType())) {
        held->setValue(parameter->getValue()->clone());
        if (notifyLink) {
            link->notify();
        }
        if (informObservers) {
            this->informObservers(EList::kStateOutputs, EEvent::kChangeValue, parameter->getId());
        }
    }
    return true;
}

void CProcessor::setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin, const double* ffxMax,
                                  const double* yMin, const double* yMax)
{
    const struct {
        std::uint16_t id;
        const double* min;
        const double* max;
    } ranges[] = {{Param::SEW_MACHINE_RANGE_X, xMin, xMax},
                  {Param::SEW_MACHINE_RANGE_FFX, ffxMin, ffxMax},
                  {Param::SEW_MACHINE_RANGE_Y, yMin, yMax}};
    for (const auto& range : ranges) {
        if (range.min == nullptr || range.max == nullptr) {
            continue;
        }
        const PARI::CParameterRef parameter(new PARI::CParameter(range.id, new PARI::CVariant(0.0F),
                                                                 new PARI::CVariant(static_cast<float>(*range.min)),
                                                                 new PARI::CVariant(static_cast<float>(*range.max))));
        setControlLinkRange(parameter, true, true, false);
    }
}

void CProcessor::getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin,
                                  double& yMax)
{
    xMin = -10000.0;
    xMax = 10000.0;
    const PARI::CParameterRef x = getControlInputParameter(Param::SEW_MACHINE_RANGE_X);
    if (!x.isNull() && x->getMin() != nullptr && x->getMax() != nullptr) {
        xMin = x->getMin()->getFloat();
        xMax = x->getMax()->getFloat();
    }
    const struct {
        std::int32_t id;
        double& min;
        double& max;
    } ranges[] = {{Param::SEW_MACHINE_RANGE_FFX, ffxMin, ffxMax}, {Param::SEW_MACHINE_RANGE_Y, yMin, yMax}};
    for (const auto& range : ranges) {
        const PARI::CParameterRef parameter = getControlInputParameter(range.id);
        if (!parameter.isNull() && parameter->getValue() != nullptr && parameter->getMin() != nullptr &&
            parameter->getMax() != nullptr) {
            range.min = parameter->getMin()->getFloat();
            range.max = parameter->getMax()->getFloat();
        }
    }
}

}  // namespace USP
