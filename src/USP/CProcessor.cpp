/*
 * Runs a sewing combination: it keeps the machine's parameter links, walks the combination's tree
 * of patterns, segments and actions, and delivers stitch commands fitted to the machine's ranges.
 * The order of calls is prepareLinks(), setCombination(), process(), then the stepping calls;
 * rewind() and reset() take the walk back. The walk position lives in the main iterator, and
 * parameter lookups start at the element there before they fall back to the machine's links.
 * Elements write parameters through the notifier adapter, and position changes tell observers
 * which keys entered, left or changed scope.
 */
#include "USP/CProcessor.h"

#include "USP/CCommandIterator.h"

#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/CHistoryCommandLists.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CVisualStitchSnapshot.h"
#include "USP/IErrorManager.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CMachineControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IOperand.h"
#include "USPModel/IRepeatCondition.h"

#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "TCSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace USP {

namespace {

using EList = CControlLinkObservers::EList;
using EEvent = CControlLinkObservers::EEvent;

constexpr const char* kCProcessorSource = "CProcessor";

// The shared and the private processors run on different threads.
std::atomic<bool> g_globalSwitch{false};
std::atomic<bool> g_securingOverridden{false};

constexpr const char* kNoUserSetting = " no user setting found  ";

// Turns a missing link into a null parameter, so callers can chain a lookup and test the parameter
// alone; a link that exists but holds no parameter looks the same to them.
PARI::CParameterRef parameterOf(const COperandRef& link)
{
    return link.isNull() ? PARI::CParameterRef() : link->getParameter();
}

// The parameter is dereferenced for its id, so it must not be null; what may be missing is its
// value or one of its limits.
void traceMissing(const char* operation, const PARI::CParameterRef& parameter, const char* what)
{
    traceElementError(std::string("CProcessor::") + operation + "(): parameter " + std::to_string(parameter->getId()) +
                      " has no " + what);
}

// A machine link of its own for a state output the defaults lack.
COperandRef makeMachineLink(std::uint16_t paramId, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max)
{
    // The variants arrive as raw pointers from new and go straight into the new parameter, so
    // callers must not keep or reuse them.
    const PARI::CParameterRef parameter(new PARI::CParameter(paramId, value, min, max));
    return COperandRef(new CMachineControlLink(parameter));
}

}  // namespace

// Holds for all processors of the process, not for one instance. While it is set, process() leaves
// out the message about the combination that it sends at its end.
void CProcessor::setGlobalSwitch(bool flag)
{
    g_globalSwitch.store(flag);
}

bool CProcessor::isGlobalSwitchSet()
{
    return g_globalSwitch.load();
}

// Also shared by all instances; the flag is only stored and read back here and changes no path of
// the walk in this class.
void CProcessor::setSecuringOverriddenForFunctionChain(bool flag)
{
    g_securingOverridden.store(flag);
}

bool CProcessor::isSecuringOverriddenForFunctionChain()
{
    return g_securingOverridden.load();
}

// Gives the machine's X range without the restricted range; getEffectiveRangeX() is the one that
// intersects both. The FFX and Y results are thrown away.
void CProcessor::getAbsoluteLimits(double& lower, double& upper)
{
    double ffxMin = 0.0;
    double ffxMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    getMachineRanges(lower, upper, ffxMin, ffxMax, yMin, yMax);
}

// Resolves the numbers with a pointer of its own, so the walk position stays where it is. The
// result is a raw pointer into the combination and is good only as long as the combination is.
AElement* CProcessor::getElementAt(std::int32_t pattern, std::int32_t segment, std::int32_t action) const
{
    if (!myCombination) {
        return nullptr;
    }
    CElementPointer address(myCombination.get(), false);
    return address.setNumbers(pattern, segment, action);
}

COperandRef CProcessor::findMachineInputLink(std::int32_t paramId) const
{
    // An unknown key gives a null link and adds nothing to the map, which matters because the
    // map's keys are what the observers are told about.
    const auto found = myControlInputLinks.find(paramId);
    return found == myControlInputLinks.end() ? COperandRef() : found->second;
}

COperandRef CProcessor::findMachineOutputLink(std::int32_t paramId) const
{
    const auto found = myStateOutputLinks.find(paramId);
    return found == myStateOutputLinks.end() ? COperandRef() : found->second;
}

// The cast holds because setCombination() accepts only elements of the combination level. With no
// combination it gives null, which callers have to test.
CCombination* CProcessor::combination() const
{
    return static_cast<CCombination*>(myCombination.get());
}

// The position may only be asked while a combination is set, since it points into that
// combination's elements.
AElement* CProcessor::currentElement() const
{
    return myCombination ? position().getCurrent() : nullptr;
}

// The nearest link wins: first the current element and what it inherits from its owners, then the
// machine's link. The same id can therefore resolve to another link after each step of the walk,
// so a link found here should not be kept across steps without need.
COperandRef CProcessor::findControlInputLink(std::int32_t paramId) const
{
    if (AElement* element = currentElement()) {
        if (COperandRef link = element->findInheritedLink(paramId)) {
            return link;
        }
    }
    return findMachineInputLink(paramId);
}

// Same order of search as for control inputs, but over the elements' secondary links and the
// machine's state outputs.
COperandRef CProcessor::findStateOutputLink(std::int32_t paramId) const
{
    if (AElement* element = currentElement()) {
        if (COperandRef link = element->findInheritedSecondaryLink(paramId)) {
            return link;
        }
    }
    return findMachineOutputLink(paramId);
}

// Reads the machine's link only. Where a pattern overrides the value, getParameter() returns the
// pattern's parameter and this one still returns the machine's.
PARI::CParameterRef CProcessor::getControlInputParameter(std::int32_t key) const
{
    return parameterOf(findMachineInputLink(key));
}

PARI::CParameterRef CProcessor::getStateOutputParameter(std::int32_t key) const
{
    return parameterOf(findMachineOutputLink(key));
}

PARI::CParameterRef CProcessor::getParameter(std::int32_t paramId)
{
    PARI::CParameterRef parameter = parameterOf(findControlInputLink(paramId));
    // The key a link is filed under and the id of its parameter have to agree; the check reports a
    // link stored under the wrong key. A null parameter passes, as an unlinked id is a normal
    // answer.
    VXK_CHECK(!parameter || parameter->getId() == paramId, kCProcessorSource, 1);
    return parameter;
}

PARI::CParameterRef CProcessor::getStateOutputPropertyParameter(std::int32_t paramId)
{
    PARI::CParameterRef parameter = parameterOf(findStateOutputLink(paramId));
    VXK_CHECK(!parameter || parameter->getId() == paramId, kCProcessorSource, 2);
    return parameter;
}

// Looks at the addressed element through findLink() and does not fall back to the machine's links,
// so null can also mean that only the machine links the id. The position is copied first, so the
// walk does not move.
PARI::CParameterRef CProcessor::getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                           std::int32_t segment, std::int32_t action) const
{
    CElementPointer address(position());
    address.setRoot(myCombination.get());
    AElement* element = address.setNumbers(pattern, segment, action);
    return element != nullptr ? parameterOf(element->findLink(paramId)) : PARI::CParameterRef();
}

PARI::CParameterRef CProcessor::getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                          std::int32_t segment, std::int32_t action) const
{
    CElementPointer address(position());
    address.setRoot(myCombination.get());
    AElement* element = address.setNumbers(pattern, segment, action);
    return element != nullptr ? parameterOf(element->findSecondaryLink(paramId)) : PARI::CParameterRef();
}

void CProcessor::acquireControlInputKeys(PARI::CParamIdKeySet& keys)
{
    // Cleared before the checks, so a caller that ignores the reported error gets an empty set and
    // not the keys of an earlier call.
    keys.clear();
    if (!myIsInitialized || !myCombination) {
        myErrorManager.doError(USPI::eErrorProcessorNotInitialized, "CProcessor::acquireControlInputKeys()");
        return;
    }
    myCombination->acquireControlInputKeys(keys, true);
}

void CProcessor::acquireStateOutputKeys(PARI::CParamIdKeySet& keys)
{
    keys.clear();
    if (!myIsInitialized || !myCombination) {
        myErrorManager.doError(USPI::eErrorProcessorNotInitialized, "CProcessor::acquireStateOutputKeys()");
        return;
    }
    myCombination->acquireStateOutputKeys(keys, true);
}

// Lists the keys of the machine's links and so needs no combination, unlike
// acquireControlInputKeys(), which asks the combination and reports an error before it is
// initialized.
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

// The gate closes while the snapshot mode is on, so the many parameter writes of a snapshot stay
// hidden from link observers. Callers can call this without testing the gate themselves.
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
    // The reset needs the old links and the old position, and the exit notices below go through
    // the old maps, so both must come before the maps are cleared.
    reset(true);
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
    // The processor writes these two state outputs itself, in updateRanges() and
    // setSnapshotModeQuietly(), so they must exist even if the machine defaults do not bring them.
    // The lookup runs after the defaults are loaded, so a link found there is kept and not
    // replaced.
    if (findStateOutputLink(Param::SEW_RANGE_SEWABLE).isNull()) {
        myStateOutputLinks[Param::SEW_RANGE_SEWABLE] =
            makeMachineLink(Param::SEW_RANGE_SEWABLE, new PARI::CVariant(0.0F), new PARI::CVariant(-10000.0F),
                            new PARI::CVariant(10000.0F));
    }
    if (findStateOutputLink(Param::SEW_SNAPSHOT_MODE).isNull()) {
        myStateOutputLinks[Param::SEW_SNAPSHOT_MODE] = makeMachineLink(
            Param::SEW_SNAPSHOT_MODE, new PARI::CVariant(false), new PARI::CVariant(false), new PARI::CVariant(true));
    }

    // Told only once both maps are complete, so an observer that looks up another parameter in its
    // callback finds the new links.
    notifyAll(EList::kControlInputs, EEvent::kEnterScope, myControlInputLinks);
    notifyAll(EList::kStateOutputs, EEvent::kEnterScope, myStateOutputLinks);
    myIsProcessed = false;
    myLinksPrepared = true;
    // The element tree was given the contents of the old maps, so process() refuses to run until
    // setCombination() has initialized a combination against the new ones.
    myIsInitialized = false;
    myTemporaryBreaksObserved = observeTemporaryBreaks;
    // The loop runs over a copy of the list, so an observer can add or remove observers in its
    // callback without breaking the iteration. The other status notices are sent the same way.
    for (IProcessorStatusObserver* observer : std::vector<IProcessorStatusObserver*>(myStatusObservers)) {
        observer->onLinksPrepared();
    }
}

// Replaces the runtime limits of the link found from the current position. False means nothing was
// written: no parameter, no link, another type or a missing limit. True also covers limits that
// were already equal, in which case nobody is notified unless force is set.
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
    // All four limits are tested before the first write, so a missing one leaves the old range
    // whole. With new limits of -3 and nothing, for instance, the lower limit is not changed
    // either; the trace names which side lacked which limit.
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
        // Clones are handed over, so the held parameter and the caller's parameter never share a
        // variant and the caller may drop or change its own afterwards.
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

// Takes an address for the sake of the caller's signature, but the range goes to the link found
// from the walk position, whatever the numbers say.
bool CProcessor::setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t /*pattern*/,
                                       std::int32_t /*segment*/, std::int32_t /*action*/, bool informObservers,
                                       bool notifyLink, bool force)
{
    return setControlLinkRange(parameter, informObservers, notifyLink, force);
}

// The common core of the value writers. The result says whether the write was allowed, and written
// whether anything was stored: an equal value gives true with written false, which callers use to
// skip their notices. The caller must have checked that parameter is a valid reference.
bool CProcessor::writeLinkValue(const char* operation, const PARI::CParameterRef& parameter, const COperandRef& link,
                                bool force, std::int32_t layer, bool& written)
{
    written = false;
    const PARI::CParameterRef held = parameterOf(link);
    // The types must match exactly, as the value is compared and cloned without conversion. A long
    // offered to a float link is refused even if the number would fit.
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
    // Layer 0 replaces the default and does so without comparing, because the value read back may
    // come from a higher layer and would say nothing about the default. Any other layer goes
    // through setValue() and is written only if the value differs or force is set.
    if (layer == 0) {
        held->setDefault(parameter->getValue()->clone());
        written = true;
    } else if (force || !PARI::CVariant::equalAsType(held->getValue(), parameter->getValue(), held->getType())) {
        held->setValue(parameter->getValue()->clone());
        written = true;
    }
    return true;
}

// Writes to the link found from the current position, so during a walk it may reach a pattern's
// link and not the machine's. An equal value returns true without notices; this keeps repeated
// writes from waking the observers.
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
    // The offered value is not read here: each call flips the patterns, so two calls bring them
    // back. Observers hear about the pattern mirror, because that is the parameter that changed.
    // The link must still exist, as the test above has already returned false without one.
    if (parameter->getId() == Param::SEW_COMBINATION_MIRROR_HORIZONTAL) {
        // The patterns are mirrored one by one; the link of the
        // combination's mirror itself keeps its value.
        if (myCombination) {
            mirrorPatterns();
            this->informObservers(EList::kControlInputs, EEvent::kChangeValue, Param::SEW_PATTERN_MIRROR_HORIZONTAL);
        }
        return true;
    }
    bool written = false;
    if (!writeLinkValue("setControlLinkValue", parameter, link, force, layer, written)) {
        return false;
    }
    if (!written) {
        return true;
    }
    // Links are notified before the parameter observers, so values derived from the link can be
    // refreshed by the time an observer reads them.
    if (notifyLink) {
        link->notify();
    }
    if (informObservers) {
        this->informObservers(EList::kControlInputs, EEvent::kChangeValue, parameter->getId());
    }
    return true;
}

// Resolves the address on a copy of the position, so writing to a distant element does not move
// the walk. The link is notified whenever a value was stored, and the parameter observers are not
// involved.
bool CProcessor::setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool /*informObservers*/, bool /*notifyLink*/, bool force,
                                       std::int32_t layer)
{
    if (parameter.isNull()) {
        return false;
    }
    CElementPointer address(position());
    address.setRoot(myCombination.get());
    AElement* element = address.setNumbers(pattern, segment, action);
    if (element == nullptr) {
        return false;
    }
    // The element's own link only: neither its owners' nor the machine's.
    const COperandRef link = element->getLinks().find(parameter->getId());
    if (link.isNull()) {
        return false;
    }
    bool written = false;
    if (!writeLinkValue("setControlLinkValueAt", parameter, link, force, layer, written)) {
        return false;
    }
    if (written) {
        link->notify();
    }
    return true;
}

// Flips each pattern in place and turns its horizontal offsets round. The caller must have made
// sure that there is a combination.
void CProcessor::mirrorPatterns()
{
    CCombination* root = combination();
    for (std::int32_t index = 0; index < root->getChildCount(); ++index) {
        AElement* pattern = root->getChild(index);
        if (pattern == nullptr) {
            continue;
        }
        const PARI::CParameterRef type = pattern->findOwnParameter(Param::SEW_PATTERN_TYPE);
        // Patterns of this type are passed over whole: neither the mirror flag nor the offsets
        // change. A pattern without a type, or with a type that has no value, is mirrored like the
        // others.
        if (type && type->getValue() != nullptr && type->getValue()->getLong() == 44) {
            continue;
        }
        const COperandRef mirror = pattern->findLink(Param::SEW_PATTERN_MIRROR_HORIZONTAL);
        const PARI::CParameterRef mirrored = parameterOf(mirror);
        if (mirrored) {
            const PARI::CVariant* value = mirrored->getValue();
            // A missing value counts as not mirrored, so the first flip makes it true.
            mirrored->setValue(new PARI::CVariant(!(value != nullptr && value->getBool())));
            mirror->notify();
        }
        for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X}) {
            const COperandRef offset = pattern->findLink(id);
            const PARI::CParameterRef held = parameterOf(offset);
            if (held) {
                const PARI::CVariant* value = held->getValue();
                // The offset changes its sign with the mirror, so that 12 becomes -12 and the next
                // flip gives 12 again. A missing value is stored as 0.
                held->setValue(new PARI::CVariant(static_cast<std::int32_t>(value != nullptr ? -value->getLong() : 0)));
                offset->notify();
            }
        }
    }
}

// Unlike the control input range, either limit may be absent and then keeps its old value; the
// notices go out even if the limits did not change.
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

// Stores only a differing value and returns true for an equal one. A state output or a new value
// without content is treated as a programming error: it is traced, asserted and refused.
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
        ::assertionFailed(kCProcessorSource, 3);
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

// Each range is optional as a pair: if one of its two pointers is null, that range is left as it
// is. Passing only the X pointers updates X and keeps FFX and Y.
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
        // The parameter is only a carrier for the two limits; its value of 0 is never stored, as
        // setControlLinkRange() reads the limits alone. The limits are floats because a link of
        // another type would refuse them.
        const PARI::CParameterRef parameter(new PARI::CParameter(range.id, new PARI::CVariant(0.0F),
                                                                 new PARI::CVariant(static_cast<float>(*range.min)),
                                                                 new PARI::CVariant(static_cast<float>(*range.max))));
        setControlLinkRange(parameter, true, true, false);
    }
}

// X always gets a result, with -10000 to 10000 where the machine states no range. FFX and Y are
// left untouched if their parameter is missing or incomplete, so callers must set them to usable
// defaults beforehand, as resetFitState() does with -1 to 1 and -6 to 6.
void CProcessor::getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin,
                                  double& yMax)
{
    xMin = -10000.0;
    xMax = 10000.0;
    const PARI::CParameterRef x = getParameter(Param::SEW_MACHINE_RANGE_X);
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
        const PARI::CParameterRef parameter = getParameter(range.id);
        if (!parameter.isNull() && parameter->getValue() != nullptr && parameter->getMin() != nullptr &&
            parameter->getMax() != nullptr) {
            range.min = parameter->getMin()->getFloat();
            range.max = parameter->getMax()->getFloat();
        }
    }
}

void CProcessor::getEffectiveRangeX(double& lower, double& upper)
{
    double ffxMin = 0.0;
    double ffxMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    getMachineRanges(lower, upper, ffxMin, ffxMax, yMin, yMax);
    float restrictedLower = -10000.0F;
    float restrictedUpper = 10000.0F;
    const PARI::CParameterRef restricted = getParameter(Param::SEW_RESTRICTED_RANGE_X);
    if (restricted && restricted->getMin() != nullptr && restricted->getMax() != nullptr) {
        restrictedLower = restricted->getMin()->getFloat();
        restrictedUpper = restricted->getMax()->getFloat();
    }
    lower = std::max(lower, static_cast<double>(restrictedLower));
    upper = std::min(upper, static_cast<double>(restrictedUpper));
}

// ---- Construction ---------------------------------------------------------

CProcessor::CProcessor(IErrorManager& errorManager, CMachineDefaultFactory& machineDefaults)
    : myErrorManager(errorManager), myMachineDefaultFactory(machineDefaults)
{
    // A valid command exists from the start, because updateRanges() writes into it without a null
    // test. The wide limits hold until the first real range is known.
    myCurrentCommand = CCommand::create(CCommand::eSewDualLayered, 0.0, 0.0, 0.0, CCommand::kWideMinAbsoluteX,
                                        CCommand::kWideMaxAbsoluteX, 0.0);
    myParameterNotifierAdapter = std::make_unique<CParameterNotifierAdapter>(this);
    // The iterator must exist before anything asks for the position, as position() dereferences
    // it.
    myMainIterator = std::make_unique<CCommandIterator>(this);
    myMainIterator->getCreator().setDefaultSecuringData();
}

// There is one walk position, and it is the main iterator's own pointer: assigning through this
// reference moves the iterator as well.
CElementPointer& CProcessor::position()
{
    return myMainIterator->myPointer;
}

const CElementPointer& CProcessor::position() const
{
    return myMainIterator->myPointer;
}

// A cached table, rebuilt on the first question after a change. Comparing root and pattern count
// catches another or a resized combination; the stale flag covers what these two cannot show, such
// as changed pattern types or a new combination at the address of the old one.
const CPatternGroups& CProcessor::patternGroups(const AElement* root) const
{
    const std::int32_t patterns = root != nullptr ? root->getChildCount() : 0;
    if (myPatternGroupsStale || root != myPatternGroupsRoot || patterns != myPatternGroups.count()) {
        myPatternGroups = CPatternGroups(CPatternGroups::typesOf(root));
        myPatternGroupsRoot = root;
        myPatternGroupsStale = false;
    }
    return myPatternGroups;
}

const CElementPointer& CProcessor::getElementPosition() const
{
    return position();
}

CProcessor::~CProcessor()
{
    // Links and the combination are reference counted and can outlive the processor, so they must
    // not keep pointers to it or to its adapter.
    for (const COperandRef& link : myObservedLinks) {
        link->removeControlLinkObserver(this);
    }
    myObservedLinks.clear();
    if (myCombination) {
        myCombination->setParameterNotifier(nullptr);
    }
    myControlInputLinks.clear();
    myStateOutputLinks.clear();
}

void CProcessor::setUserCallbackHolder(CUniversalSewingProcessorCB* holder)
{
    VXK_CHECK(holder != nullptr, kCProcessorSource, 4);
    myUserCallbackHolder = holder;
}

// ---- Combination ----------------------------------------------------------

bool CProcessor::setCombination(const CElementRef& combination)
{
    traceElementInfo("USP::CProcessor::setCombination()");
    // Everything that points into or was derived from the old combination goes first: the pattern
    // groups, the look-ahead iterators and the saved iterator.
    myPatternGroupsStale = true;
    dropLookAheadIterators();
    mySavedIterator.reset();
    CElementRef taken = combination;
    // An element of the wrong level or without patterns is treated as null. The call then still
    // releases the current combination and returns false.
    if (taken && (taken->getLevel() != kLevelCombination || taken->getChildCount() == 0)) {
        taken.reset();
    }
    if (myCombination) {
        // The old combination is still held here, because the scope notices read the keys and
        // parameters of its elements. Releasing it first would leave the old position pointing at
        // nothing.
        const CElementPointer old(position());
        position().invalidate();
        notifyScopeChange(old, position());
        myCombination->setParameterNotifier(nullptr);
    }
    myCombination.reset();
    myIsInitialized = false;
    bool result = false;
    if (taken) {
        // The machine's links are handed to the new root before initialize() starts the walk, so
        // lookups made through the tree can already end at them.
        taken->setRootIdList(myControlInputLinks);
        taken->setRootSecondaryIdList(myStateOutputLinks);
        myCombination = taken;
        result = initialize();
    }
    // A new combination has to go through process() before it can be walked, whatever the state of
    // the previous one was.
    myIsProcessed = false;
    dropLinkObservers();
    if (!result) {
        if (myCombination) {
            myCombination->setParameterNotifier(nullptr);
        }
        myCombination.reset();
        // The position may still point into the rejected tree, which can be destroyed by the
        // release above, so it is replaced by an empty one.
        position() = CElementPointer();
    }
    return result;
}

// Attaches the notifier and puts the walk on the first element. It fails if the links were not
// prepared or if the tree gives no first element; the caller then drops the combination.
bool CProcessor::initialize()
{
    if (!isLinksPrepared()) {
        myErrorManager.doError(USPI::eErrorProcessorNotSetUp, "CProcessor::initialize()");
        myIsInitialized = false;
        return false;
    }
    const CElementPointer saved(position());
    myCombination->setParameterNotifier(myParameterNotifierAdapter.get());
    // The position stands on the root while the ranges are read, so links the combination itself
    // holds take part in the lookup. Only afterwards is it set before the first element and moved
    // on with next().
    position() = CElementPointer(myCombination.get(), false);
    updateRanges();
    position().invalidate();
    if (position().next() == nullptr) {
        position() = saved;
        myIsInitialized = false;
        return false;
    }
    myIsInitialized = true;
    return true;
}

// A combination in combination mode must not contain patterns with LMS, manual or stitch counter
// parameters. The first offending pattern ends the search, and within a pattern the kinds are
// tested in that order, so one error is reported even if several apply. Outside combination mode
// everything passes.
bool CProcessor::checkMode()
{
    if (!myCombination || !isCombinationMode()) {
        return true;
    }
    CCombination* root = combination();
    for (std::int32_t index = 0; index < root->getChildCount(); ++index) {
        AElement* pattern = root->getChild(index);
        if (pattern == nullptr) {
            continue;
        }
        const char* text = nullptr;
        if (pattern->hasLmsParameter()) {
            text = "Combination has LMS-Mode included   ";
        } else if (pattern->hasManualParameter()) {
            text = "Combination has Manual-Mode included   ";
        } else if (pattern->hasStitchCounterParameter()) {
            text = "Combination has StitchCounter-Mode included   ";
        }
        if (text != nullptr) {
            myErrorManager.doError(USPI::eErrorSewingModeInconsistent, (text + root->getTitle()).c_str());
            return false;
        }
    }
    return true;
}

// Prepares the combination for stitching and puts the walk on its first element. Status observers
// hear the outcome on every path, failures included, and the processed flag is set only at the
// end, so rewind() keeps refusing a combination whose processing broke off.
bool CProcessor::process(bool force)
{
    traceElementInfo("USP::CProcessor::process");
    if (!myIsInitialized) {
        myErrorManager.doError(USPI::eErrorProcessorNotInitialized, "CProcessor::process()");
        notifyProcessed(false);
        return false;
    }
    double lower = 0.0;
    double upper = 0.0;
    getEffectiveRangeX(lower, upper);
    // The creator gets the mode and range, and the splitter its limits, before the tree is
    // processed.
    myMainIterator->getCreator().setCombinationMode(isCombinationMode());
    myMainIterator->getCreator().setXRange(lower, upper);
    resetFitState();
    updateRanges();
    if (!checkMode()) {
        notifyProcessed(false);
        return false;
    }
    CCombination* root = combination();
    if (root == nullptr || !root->process(force, true, false)) {
        const std::string text = root != nullptr ? "CProcessor::process()   " + root->getTitle()
                                                 : std::string("CProcessor::process()   myCombination.isNull()");
        myErrorManager.doError(USPI::eErrorFileCannotBeProcessed, text.c_str());
        notifyProcessed(false);
        return false;
    }
    // The machine ranges follow the links of the X range.
    std::vector<std::int32_t> observed{Param::SEW_MACHINE_RANGE_X, Param::SEW_RESTRICTED_RANGE_X};
    // The temporary breaks are followed only if prepareLinks() asked for it;
    // onControlLinkChanged() passes their changes on to the control input observers.
    if (myTemporaryBreaksObserved) {
        observed.insert(observed.end(),
                        {Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, Param::SEW_SEGMENT_TEMPORARY_BREAK_AT_END,
                         Param::SEW_COMBINATION_TEMPORARY_BREAK_AT_END});
    }
    for (const std::int32_t id : observed) {
        const COperandRef link = findControlInputLink(id);
        // A repeated process() may meet the same links again. The search keeps the processor from
        // registering twice, which would deliver each change twice, and the list lets
        // dropLinkObservers() and the destructor undo the registration.
        if (link && std::find(myObservedLinks.begin(), myObservedLinks.end(), link) == myObservedLinks.end()) {
            link->addControlLinkObserver(this);
            myObservedLinks.push_back(link);
        }
    }
    position().invalidate();
    position().next();
    updateUserSettings();
    // The groups' table is made here, with the rest of the combination's
    // work, rather than on a stitch.
    myPatternGroupsStale = true;
    patternGroups(root);
    if (!isGlobalSwitchSet()) {
        sendMsgUSPCombination(root);
    }
    myIsProcessed = true;
    notifyProcessed(true);
    return true;
}

// Always drops the look-ahead state, but undoes the processing only if there was any, so a second
// call in a row tells nobody anything.
void CProcessor::reset(bool childrenFirst)
{
    dropLookAheadIterators();
    mySavedIterator.reset();
    if (!myCombination || !myIsProcessed) {
        return;
    }
    const CElementPointer old(position());
    CElementPointer start(position());
    // The target is worked out on a separate pointer, so the scope notices can compare the old
    // place with the first element while the walk position is still the old one.
    start.invalidate();
    start.next();
    notifyScopeChange(old, start);
    CCombination* root = combination();
    // An incomplete rewind is only a warning: the processor still counts as reset, and process()
    // can be called again.
    if (!root->rewind(true, childrenFirst)) {
        myErrorManager.doWarning(USPI::eWarningFileCannotBeResetCompletely,
                                 ("CProcessor::reset()" + root->getTitle()).c_str());
    }
    dropLinkObservers();
    position() = start;
    myIsProcessed = false;
    for (IProcessorStatusObserver* observer : std::vector<IProcessorStatusObserver*>(myStatusObservers)) {
        observer->onReset();
    }
}

// The machine's links lose every observer, the links in the combination only this processor. The
// followed links are held by reference in the list, so they can be detached even if the position
// has long moved on.
void CProcessor::dropLinkObservers()
{
    for (const LinkMap* links : {&myControlInputLinks, &myStateOutputLinks}) {
        for (const auto& entry : *links) {
            if (entry.second) {
                entry.second->removeAllControlLinkObservers();
            }
        }
    }
    // Links of the combination's elements the processor followed, too.
    for (const COperandRef& link : myObservedLinks) {
        link->removeControlLinkObserver(this);
    }
    myObservedLinks.clear();
}

void CProcessor::notifyNewCommand(const RcCommandPtr& command)
{
    for (IProcessorStatusObserver* observer : std::vector<IProcessorStatusObserver*>(myStatusObservers)) {
        observer->onNewCommand(command);
    }
}

void CProcessor::notifyProcessed(bool ok)
{
    for (IProcessorStatusObserver* observer : std::vector<IProcessorStatusObserver*>(myStatusObservers)) {
        // The observers receive a pointer to the local flag, which is valid only during the
        // callback; an observer that needs the result later has to copy it.
        observer->onProcessed(&ok);
    }
}

// ---- Ranges ---------------------------------------------------------------

void CProcessor::updateRanges()
{
    double lower = 0.0;
    double upper = 0.0;
    getEffectiveRangeX(lower, upper);
    myCurrentCommand->setMyMinAbsoluteX(lower);
    myCurrentCommand->setMyMaxAbsoluteX(upper);
    const PARI::CParameterRef sewable = parameterOf(findStateOutputLink(Param::SEW_RANGE_SEWABLE));
    if (sewable) {
        sewable->setRuntimeMin(new PARI::CVariant(static_cast<float>(lower)));
        sewable->setRuntimeMax(new PARI::CVariant(static_cast<float>(upper)));
        setControlLinkValue(sewable, true, true, false, 2);
    }
    // Each iterator has a creator with its own range, so the copies made for look-ahead and saving
    // must be told as well; otherwise an update from a copy would still use the old limits. Those
    // not yet made are null and skipped.
    for (CCommandIterator* iterator : {myMainIterator.get(), myLookAheadIterator.get(), myLookAheadMarkIterator.get(),
                                       mySavedIterator.get(), mySecondSavedIterator.get()}) {
        if (iterator != nullptr) {
            iterator->getCreator().setXRange(lower, upper);
        }
    }
}

// The defaults for FFX and Y matter here, as getMachineRanges() leaves them standing where the
// machine states none. The remainder and the waiting raw command go too, so no part of a stitch
// from an earlier run is delivered in the new one.
void CProcessor::resetFitState()
{
    double xMin = 0.0;
    double xMax = 0.0;
    double ffxMin = -1.0;
    double ffxMax = 1.0;
    double yMin = -6.0;
    double yMax = 6.0;
    getMachineRanges(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
    myCommandSplitter.initialize(xMin, xMax, ffxMin, ffxMax, yMin, yMax);
    myCommandSplitter.clearRemainder();
    myNextRawCommand.reset();
}

// Changes of the X ranges stay inside and lead to new limits everywhere. Any other followed link,
// such as a temporary break, is passed on to the control input observers directly, without asking
// the gate.
void CProcessor::onControlLinkChanged(std::uint16_t parameterId)
{
    if (parameterId == Param::SEW_RESTRICTED_RANGE_X || parameterId == Param::SEW_MACHINE_RANGE_X) {
        updateRanges();
        return;
    }
    for (USPI::IUniversalSewingProcessorParameterObserver* observer :
         std::vector<USPI::IUniversalSewingProcessorParameterObserver*>(
             myLinkObservers.getObservers(EList::kControlInputs))) {
        observer->onCLChangeValue(parameterId);
    }
}

// ---- Parameter layers -----------------------------------------------------

void CProcessor::clearElementLayer(AElement& element, std::int32_t layer, std::int32_t paramId)
{
    PARI::CReadParamSet cleared;
    element.clearLayerInElement(static_cast<PARI::EParamLayer>(layer), cleared, paramId);
    for (const auto& [id, parameter] : cleared.getParameters()) {
        static_cast<void>(parameter);
        COperandRef link = element.getLinks().find(id);
        EList list = EList::kControlInputs;
        if (!link) {
            link = element.getSecondaryLinks().find(id);
            list = EList::kStateOutputs;
        }
        if (link) {
            link->notify();
        }
        informObservers(list, EEvent::kChangeValue, id);
    }
}

void CProcessor::clearTreeLayer(AElement& element, std::int32_t layer, std::int32_t paramId)
{
    clearElementLayer(element, layer, paramId);
    for (std::int32_t index = 0; index < element.getChildCount(); ++index) {
        if (AElement* child = element.getChild(index)) {
            clearTreeLayer(*child, layer, paramId);
        }
    }
}

void CProcessor::pushRestrictedRange()
{
    const PARI::CParameterRef restricted = getParameter(Param::SEW_RESTRICTED_RANGE_X);
    if (restricted) {
        setControlLinkRange(restricted, true, true, false);
    }
}

// Refreshes the combination's flag for user settings; finding none is normal and is only traced.
void CProcessor::updateUserSettings()
{
    if (myCombination && !myCombination->updateUserSettingsFlag()) {
        traceElementInfo(kNoUserSetting);
    }
}

void CProcessor::clearParameterLayer(std::int32_t pattern, std::int32_t segment, std::int32_t layer,
                                     std::int32_t paramId)
{
    // Pattern -1 stands for the whole combination: every element of the tree is cleared. The steps
    // below still follow, as the two ids there can be linked by the machine alone, where a walk
    // over the tree does not reach them.
    if (pattern == -1 && myIsProcessed) {
        if (myCombination) {
            clearTreeLayer(*myCombination, layer, paramId);
            pushRestrictedRange();
        } else {
            traceElementInfo("USP::CProcessor::clearParameterLayer()  myCombination is invalid!!!!!");
        }
    }
    if (!myIsProcessed || !myCombination) {
        myErrorManager.doError(USPI::eErrorCombinationNotProcessed, "CProcessor::clearParameterLayer()");
        return;
    }
    // These parameters are found through the inherited lookup, so the machine's link is cleared if
    // no element has one. A paramId of -1 takes both; any other id takes the one it matches or
    // neither.
    for (const std::int32_t id : {Param::SEW_PERMANENT_REVERSE_Y, Param::SEW_PRESSER_FOOT_PRESSURE}) {
        if (paramId != -1 && paramId != id) {
            continue;
        }
        const COperandRef link = findControlInputLink(id);
        const PARI::CParameterRef parameter = parameterOf(link);
        if (parameter) {
            parameter->clearLayer(static_cast<PARI::EParamLayer>(layer));
            link->notify();
            informObservers(EList::kControlInputs, EEvent::kChangeValue, id);
        }
    }
    if (isCombinationMode()) {
        clearElementLayer(*myCombination, layer, paramId);
    }
    CElementPointer address(position());
    address.setRoot(myCombination.get());
    // For pattern 2 and segment 1 this clears pattern 2 and its segment 1; for pattern 2 and
    // segment -1 it clears pattern 2 and all its segments. Actions are not touched, and a negative
    // pattern selects nothing here.
    if (AElement* patternElement = address.setNumbers(pattern, -1, -1); patternElement != nullptr && pattern >= 0) {
        clearElementLayer(*patternElement, layer, paramId);
        if (segment >= 0) {
            if (AElement* segmentElement = patternElement->getChild(segment)) {
                clearElementLayer(*segmentElement, layer, paramId);
            }
        } else {
            for (std::int32_t index = 0; index < patternElement->getChildCount(); ++index) {
                if (AElement* segmentElement = patternElement->getChild(index)) {
                    clearElementLayer(*segmentElement, layer, paramId);
                }
            }
        }
    }
    pushRestrictedRange();
    updateUserSettings();
}

namespace {

// Depth first with the owner before its children, so settings made for a while at any level of the
// tree become user settings.
void commitTree(AElement& element)
{
    element.commitAllTemporaryToUser();
    for (std::int32_t index = 0; index < element.getChildCount(); ++index) {
        if (AElement* child = element.getChild(index)) {
            commitTree(*child);
        }
    }
}

}  // namespace

bool CProcessor::saveParameterLayerTempToUser()
{
    if (!myCombination) {
        traceElementInfo("USP::CProcessor::saveParameterLayerTempToUser()   myCombination.isNull()");
        return false;
    }
    commitTree(*myCombination);
    // Asked after the commit, because only then do the settings just moved count as user settings.
    // The result of the write is not used: a combination without a link for this flag still counts
    // as saved.
    const PARI::CParameterRef flag(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PATTERN_HAS_USER_SETTINGS),
                             new PARI::CVariant(myCombination->hasUserSettings())));
    setControlLinkValue(flag, true, true, false, 2);
    return true;
}

// Takes the machine's links back to their defaults and static limits by clearing the temporary and
// user layers and both runtime limits. Links that elements hold themselves keep their values.
void CProcessor::resetControlInputLinks()
{
    for (const auto& [key, link] : myControlInputLinks) {
        const PARI::CParameterRef parameter = parameterOf(link);
        if (parameter) {
            parameter->clearLayer(PARI::kLayerTemp);
            parameter->clearLayer(PARI::kLayerUser);
            parameter->clearRuntimeMax();
            parameter->clearRuntimeMin();
        }
        informObservers(EList::kControlInputs, EEvent::kChangeValue, key);
    }
}

void CProcessor::resetStateOutputLinks()
{
    for (const auto& [key, link] : myStateOutputLinks) {
        const PARI::CParameterRef parameter = parameterOf(link);
        if (parameter) {
            parameter->clearLayer(PARI::kLayerTemp);
            parameter->clearLayer(PARI::kLayerUser);
            parameter->clearRuntimeMax();
            parameter->clearRuntimeMin();
        }
        informObservers(EList::kStateOutputs, EEvent::kChangeValue, key);
    }
}

// ---- Position and scopes --------------------------------------------------

bool CProcessor::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t arg)
{
    // A negative action means the start of a segment or more, where offsets summed up on the way
    // no longer apply. A rewind to a certain action keeps them.
    if (action < 0) {
        myMainIterator->getCreator().resetAccumulatedOffset();
    }
    myNextRawCommand = RcCommandPtr();
    dropLookAheadIterators();
    if (!myCombination) {
        return false;
    }
    bool result = false;
    if (!myIsProcessed) {
        myErrorManager.doError(USPI::eErrorCombinationNotProcessed,
                               ("CProcessor::rewind()   " + combination()->getTitle()).c_str());
    } else {
        // A temporary break asked for earlier must not stop the sewing that follows, so each is
        // set to 0. The links are resolved before the iterator moves, that is, from the place
        // being left, and held values of another type are left alone.
        for (const std::int32_t id :
             {Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, Param::SEW_SEGMENT_TEMPORARY_BREAK_AT_END,
              Param::SEW_COMBINATION_TEMPORARY_BREAK_AT_END}) {
            const COperandRef link = findControlInputLink(id);
            const PARI::CParameterRef held = parameterOf(link);
            if (!held.isNull() && held->getType() == PARI::kVarLong) {
                held->setLong(0);
                link->notify();
            }
        }
        result = myMainIterator->rewind(pattern, segment, action, false, arg);
    }
    for (IProcessorStatusObserver* observer : std::vector<IProcessorStatusObserver*>(myStatusObservers)) {
        observer->onRewound(&result);
    }
    return result;
}

// Works on a copy first: numbers that name no element give false and leave the position and the
// observers untouched.
bool CProcessor::moveTo(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    if (!myCombination) {
        return false;
    }
    CElementPointer target(position());
    target.setRoot(myCombination.get());
    if (target.setNumbers(pattern, segment, action) == nullptr) {
        return false;
    }
    const CElementPointer old(position());
    position() = target;
    notifyScopeChange(old, position());
    return true;
}

namespace {

// Each key of the elements' link lists with the parameter of the deepest
// element that links it.
using ScopeKeys = std::map<std::int32_t, PARI::CParameterRef>;

// The first element that lists a key decides its parameter, so the path must begin with the
// deepest element. A key linked by both a segment and its pattern is recorded with the segment's
// parameter.
void gatherScopeKeys(const std::vector<AElement*>& path, bool secondary, ScopeKeys& keys)
{
    for (AElement* element : path) {
        const CElementLinkList& links = secondary ? element->getSecondaryLinks() : element->getLinks();
        for (const std::vector<std::int32_t>* ids :
             {secondary ? &element->getSecondarySharedIds() : &element->getPrimarySharedIds(),
              secondary ? &element->getSecondaryOwnIds() : &element->getPrimaryOwnIds()}) {
            for (const std::int32_t id : *ids) {
                if (keys.count(id) == 0) {
                    keys[id] = parameterOf(links.find(id));
                }
            }
        }
    }
}

// A key without a parameter on one side is reported by the check and taken as unchanged, so no
// notice follows. If both parameters exist but a value is missing, they count as different.
bool sameValue(const PARI::CParameterRef& old, const PARI::CParameterRef& now)
{
    if (!VXK_CHECK(old && now, kCProcessorSource, 5)) {
        return true;
    }
    const PARI::CVariant* oldValue = old->getValue();
    const PARI::CVariant* newValue = now->getValue();
    return oldValue != nullptr && newValue != nullptr &&
           PARI::CVariant::equalAsType(oldValue, newValue, old->getType());
}

}  // namespace

// Every change of position has to come through here with the old pointer copied beforehand. The
// scopes are compared first, and the index parameters of the new place are published after that.
void CProcessor::notifyScopeChange(const CElementPointer& from, const CElementPointer& to)
{
    notifyScopes(from, to);
    publishPosition(to);
}

void CProcessor::publishPosition(const CElementPointer& at)
{
    const AElement* root = myCombination.get();
    const AElement* pattern = root != nullptr ? at.getPatternElement() : nullptr;
    const AElement* segment = root != nullptr ? at.getSegmentElement() : nullptr;
    // Each index is paired with its highest possible value. In a combination of three patterns,
    // standing on the second one gives a pattern index of 1 and an upper limit of 2. A level
    // without an owner gets -1 as its limit, as there is nothing to count.
    const struct {
        std::int32_t id;
        std::int32_t value;
        std::int32_t upper;
    } indices[] = {
        {Param::SEW_ELEMENT_COMBINATION_INDEX, at.getCombinationNumber(), root != nullptr ? 0 : -1},
        {Param::SEW_ELEMENT_PATTERN_INDEX, at.getPatternNumber(), root != nullptr ? root->getChildCount() - 1 : -1},
        {Param::SEW_ELEMENT_SEGMENT_INDEX, at.getSegmentNumber(),
         pattern != nullptr ? pattern->getChildCount() - 1 : -1},
        {Param::SEW_ELEMENT_ACTION_INDEX, at.getActionNumber(), segment != nullptr ? segment->getChildCount() - 1 : -1},
    };
    for (const auto& index : indices) {
        const COperandRef link = findStateOutputLink(index.id);
        const PARI::CParameterRef held = parameterOf(link);
        if (held.isNull() || held->getType() != PARI::kVarLong) {
            continue;
        }
        bool changed = false;
        const PARI::CVariant* upper = held->getMax();
        // The limit goes in before the value, so that the new index is not written against the
        // limit of the previous place. A static limit that happens to match is not enough; a
        // runtime limit is set in any case.
        if (upper == nullptr || !held->hasRuntimeLimit() || upper->getLong() != index.upper) {
            held->setRuntimeMax(new PARI::CVariant(index.upper));
            changed = true;
        }
        const PARI::CVariant* value = held->getValue();
        if (value == nullptr || value->getLong() != index.value) {
            held->setLong(index.value);
            changed = true;
        }
        // One notice covers both a new limit and a new index, and a step within the same pattern
        // does not wake those who watch the pattern index.
        if (changed) {
            link->notify();
            informObservers(EList::kStateOutputs, EEvent::kChangeValue, index.id);
        }
    }
}

// Compares the keys linked on the way from the common owner to both places. If the old side has A
// and B and the new one B and C, then A is left, C is entered, and B is reported only if its
// values differ. Both pointers must still refer to living elements.
void CProcessor::notifyScopes(const CElementPointer& from, const CElementPointer& to)
{
    if (!myNotifyLinkObservers) {
        return;
    }
    AElement* oldElement = from.getCurrent();
    AElement* newElement = to.getCurrent();
    if ((oldElement == nullptr && newElement == nullptr) || oldElement == newElement) {
        return;
    }
    // Elements above the common owner are the same for both places, so the paths are cut there and
    // their keys cause no notices.
    const AElement* common = from.commonElement(to);
    std::vector<AElement*> oldPath;
    std::vector<AElement*> newPath;
    from.collectPath(oldPath, common);
    to.collectPath(newPath, common);

    // Index 0 holds control inputs and index 1 state outputs, in step with the lists array below.
    ScopeKeys oldKeys[2];
    ScopeKeys newKeys[2];
    for (const bool secondary : {false, true}) {
        gatherScopeKeys(oldPath, secondary, oldKeys[secondary ? 1 : 0]);
        gatherScopeKeys(newPath, secondary, newKeys[secondary ? 1 : 0]);
    }
    const EList lists[2] = {EList::kControlInputs, EList::kStateOutputs};
    // Keys linked on both sides: a scope change when the values differ.
    for (const std::size_t kind : {0U, 1U}) {
        for (const auto& [key, parameter] : oldKeys[kind]) {
            const auto found = newKeys[kind].find(key);
            if (found != newKeys[kind].end() && !sameValue(parameter, found->second)) {
                myLinkObservers.notify(lists[kind], EEvent::kChangeScope, key);
            }
        }
    }
    // Keys left: a control input the machine links stays in scope with
    // the machine's link.
    for (const std::size_t kind : {0U, 1U}) {
        for (const auto& [key, parameter] : oldKeys[kind]) {
            if (newKeys[kind].count(key) != 0) {
                continue;
            }
            const bool machineLink = kind == 0 && myControlInputLinks.count(key) != 0;
            myLinkObservers.notify(lists[kind], machineLink ? EEvent::kChangeScope : EEvent::kExitScope, key);
        }
    }
    for (const std::size_t kind : {0U, 1U}) {
        for (const auto& [key, parameter] : newKeys[kind]) {
            if (oldKeys[kind].count(key) == 0) {
                myLinkObservers.notify(lists[kind], EEvent::kEnterScope, key);
            }
        }
    }
}

// ---- Queries --------------------------------------------------------------

std::int32_t CProcessor::getLastPatternIndex() const
{
    return myCombination ? myCombination->getChildCount() - 1 : -1;
}

namespace {

// Leaves value untouched if there is no parameter or no value, so the caller's preset or its use
// of the result has to cover that case.
bool valueOf(const PARI::CParameterRef& parameter, double& value)
{
    const PARI::CVariant* held = parameter ? parameter->getValue() : nullptr;
    if (held == nullptr) {
        return false;
    }
    value = held->getDouble();
    return true;
}

// Compares with the sign, unlike the two helpers below, which take the magnitude. A missing link
// or value counts as not above.
bool linkAbove(AElement& element, std::int32_t id, double limit)
{
    double value = 0.0;
    return valueOf(parameterOf(element.findLink(id)), value) && value > limit;
}

bool inheritedLinkBeyond(AElement& element, std::int32_t id, double limit)
{
    double value = 0.0;
    return valueOf(parameterOf(element.findInheritedLink(id)), value) && std::fabs(value) > limit;
}

bool ownBeyond(AElement& element, std::int32_t id, double limit)
{
    double value = 0.0;
    return valueOf(element.findOwnParameter(id), value) && std::fabs(value) > limit;
}

// Smaller amounts count as no distortion: 0.00005 is ignored, while -0.0002 counts because the
// magnitude is compared.
constexpr double kSmallDistortion = 1e-4;

}  // namespace

// The parameter is looked up from the current position and a missing one means no, so this can be
// asked before any combination is set.
bool CProcessor::isCombinationMode()
{
    const PARI::CParameterRef mode = getParameter(Param::SEW_MODE_IS_COMBINATION);
    const PARI::CVariant* value = mode ? mode->getValue() : nullptr;
    return value != nullptr && value->getBool();
}

bool CProcessor::isSnapshotMode()
{
    const PARI::CParameterRef mode = getStateOutputPropertyParameter(Param::SEW_SNAPSHOT_MODE);
    const PARI::CVariant* value = mode ? mode->getValue() : nullptr;
    return value != nullptr && value->getBool();
}

bool CProcessor::hasSidewayMotionOrDistortion()
{
    CCombination* root = combination();
    if (root == nullptr) {
        return false;
    }
    if (linkAbove(*root, Param::SEW_COMBINATION_ORIENTATION_ANGLE, 0.0)) {
        return true;
    }
    for (std::int32_t index = 0; index < root->getChildCount(); ++index) {
        AElement* pattern = root->getChild(index);
        if (pattern == nullptr) {
            continue;
        }
        const PARI::CParameterRef sideways = pattern->findOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
        const bool hasSideways = sideways && sideways->getValue() != nullptr && sideways->getValue()->getBool();
        if (linkAbove(*pattern, Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0) || hasSideways ||
            ownBeyond(*pattern, Param::SEW_DISTORTION_X, kSmallDistortion) ||
            ownBeyond(*root, Param::SEW_COMBINATION_DISTORTION_X, kSmallDistortion)) {
            return true;
        }
    }
    return false;
}

// Goes from the cheap questions on the root to the patterns and then the segments, and stops at
// the first hit. Distortion is read through the segment's inherited link, so a value set on its
// owner is noticed too.
bool CProcessor::hasRotationOrSkipStitches()
{
    CCombination* root = combination();
    if (root == nullptr) {
        return false;
    }
    if (root->hasSkippedActions() || linkAbove(*root, Param::SEW_COMBINATION_ORIENTATION_ANGLE, 0.0) ||
        inheritedLinkBeyond(*root, Param::SEW_COMBINATION_DISTORTION_Y, kSmallDistortion)) {
        return true;
    }
    for (std::int32_t index = 0; index < root->getChildCount(); ++index) {
        AElement* pattern = root->getChild(index);
        if (pattern == nullptr) {
            continue;
        }
        if (linkAbove(*pattern, Param::SEW_PATTERN_ORIENTATION_ANGLE, 0.0) ||
            linkAbove(*pattern, Param::SEW_SKIP_STITCHES_COUNT, 0.0)) {
            return true;
        }
        for (std::int32_t segmentIndex = 0; segmentIndex < pattern->getChildCount(); ++segmentIndex) {
            AElement* segment = pattern->getChild(segmentIndex);
            if (segment != nullptr && (linkAbove(*segment, Param::SEW_SKIP_STITCHES_COUNT, 0.0) ||
                                       inheritedLinkBeyond(*segment, Param::SEW_DISTORTION_X, kSmallDistortion) ||
                                       inheritedLinkBeyond(*segment, Param::SEW_DISTORTION_Y, kSmallDistortion))) {
                return true;
            }
        }
    }
    return false;
}

// Without a holder or a user callback the answer is no, so the machine is taken to lack the
// feature until the user says otherwise.
bool CProcessor::hasFabricFeedX() const
{
    USPI::IUniversalSewingProcessorUserCB* callback =
        myUserCallbackHolder != nullptr ? myUserCallbackHolder->getItsIUniversalSewingProcessorUserCB() : nullptr;
    return callback != nullptr && callback->hasFabricFeedX();
}

bool CProcessor::hasNeedleBarClutch() const
{
    USPI::IUniversalSewingProcessorUserCB* callback =
        myUserCallbackHolder != nullptr ? myUserCallbackHolder->getItsIUniversalSewingProcessorUserCB() : nullptr;
    return callback != nullptr && callback->hasNeedleBarClutch();
}

void CProcessor::addStatusObserver(IProcessorStatusObserver* observer)
{
    myStatusObservers.push_back(observer);
}

void CProcessor::removeStatusObserver(IProcessorStatusObserver* observer)
{
    const auto found = std::find(myStatusObservers.begin(), myStatusObservers.end(), observer);
    if (found != myStatusObservers.end()) {
        myStatusObservers.erase(found);
    }
}

// ---- Command delivery -------------------------------------------------------

namespace {

constexpr std::int32_t kSkipToEndMode = 3;
constexpr double kFullTurn = 360.0;

double angleValue(const PARI::CParameterRef& parameter)
{
    double value = 0.0;
    return valueOf(parameter, value) ? value : 0.0;
}

}  // namespace

void CProcessor::dropLookAheadIterators()
{
    myLookAheadIterator.reset();
    myLookAheadMarkIterator.reset();
}

// Takes a full copy, so later steps of the main iterator do not move it. While it exists,
// getDualLayeredCommandUpdate() resumes the main creator from a command; setCombination() and
// reset() discard it.
void CProcessor::saveIterator()
{
    mySavedIterator = std::make_unique<CCommandIterator>(*myMainIterator);
}

void CProcessor::saveSecondIterator()
{
    mySecondSavedIterator = std::make_unique<CCommandIterator>(*myMainIterator);
}

// A neutral stitch at the origin with the current limits, used where a pair of commands must be
// complete but the walk has nothing to give.
RcCommandPtr CProcessor::makeZeroCommand()
{
    double lower = 0.0;
    double upper = 0.0;
    getEffectiveRangeX(lower, upper);
    return CCommand::create(CCommand::eSewDualLayered, 0.0, 0.0, 0.0, lower, upper, 0.0);
}

bool CProcessor::fitCommandInRanges(RcCommandPtr& raw, RcCommandPtr& current)
{
    return myCommandSplitter.fitCommandInRanges(raw, current);
}

// Steps the main iterator and returns its command without fitting it to the ranges. The form with
// an argument goes through getNextFittedCommand().
RcCommandPtr CProcessor::getNextCommand()
{
    const CElementPointer old(position());
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    RcCommandPtr command =
        myMainIterator->getNextCommandAndUpdateBreak(false, 1, endOfPattern, endOfSegment, endOfPatternPass);
    notifyScopeChange(old, position());
    return command;
}

// Delivers one stitch within the machine's ranges. A raw command that is still waiting is fitted
// further before the walk moves on, so several calls can come from a single step of the iterator.
RcCommandPtr CProcessor::getNextFittedCommand(std::int32_t arg)
{
    double angle = angleValue(getParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE)) +
                   angleValue(getParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE));
    // Brings the sum of both angles back to one turn: 350 and 20 give 370 and so 10. Exactly 360
    // stays 360, and negative sums are not changed.
    while (angle > kFullTurn) {
        angle -= kFullTurn;
    }
    myMainIterator->myOrientationAngle = angle;

    const CElementPointer old(position());
    bool fitted = false;
    if (!myNextRawCommand.isNull()) {
        myCommandSplitter.fitCommandInRanges(myNextRawCommand, myCurrentCommand);
        fitted = true;
    } else {
        myNextRawCommand = fetchNextRawCommand(arg);
        // The remainder belongs to the raw command before; it must be gone before the new one is
        // fitted, or the old rest would be added to it.
        myCommandSplitter.clearRemainder();
        if (!myNextRawCommand.isNull()) {
            myCommandSplitter.fitCommandInRanges(myNextRawCommand, myCurrentCommand);
            fitted = true;
        }
    }
    notifyScopeChange(old, position());
    if (!fitted) {
        // The walk gave nothing: the command of the last stitch is not a
        // command for this one.
        return {};
    }
    // The copy keeps what was delivered, as the next call lets the splitter write to
    // myCurrentCommand again.
    myLastDeliveredCommand = myCurrentCommand.clone();
    return myCurrentCommand;
}

// Steps over the commands left in the segment and discards them. A null command also ends the
// loop, as the end of the segment would never be reported once the walk has nothing more.
void CProcessor::skipToSegmentEnd(std::int32_t arg)
{
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    while (!endOfSegment) {
        if (myMainIterator
                ->getNextAssembledSewCommand(RcCommandPtr(), arg != 0, endOfPattern, endOfSegment, endOfPatternPass,
                                             false)
                .isNull()) {
            return;
        }
    }
}

// Moves the main iterator by one command and keeps two older states of it. After the call the
// look-ahead iterator stands where the main one stood before this command, and the mark iterator
// one command earlier, which lets an update compute the last two commands again with changed
// parameters.
RcCommandPtr CProcessor::fetchNextRawCommand(std::int32_t arg)
{
    CCommandIterator& main = *myMainIterator;
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    main.getPosition(pattern, segment, action);

    AElement* patternElement = myCombination ? position().getPatternElement() : nullptr;
    // A request to skip is carried out only in the matching length control mode and when the
    // pattern's repeat condition holds. Otherwise it stays set and is tested again at the next
    // fetch.
    if (patternElement != nullptr && mySkipToPatternEndRequested) {
        PARI::CParameterRef mode = patternElement->findLinkParameter(Param::SEW_LENGTH_CONTROL_MODE);
        if (mode.isNull()) {
            mode = patternElement->findOwnParameter(Param::SEW_LENGTH_CONTROL_MODE);
        }
        double value = 0.0;
        IRepeatCondition* condition = patternElement->getMyRepeatCondition();
        if (valueOf(mode, value) && static_cast<std::int32_t>(value) == kSkipToEndMode && condition != nullptr &&
            condition->evaluate()) {
            mySkipToPatternEndRequested = false;
            skipToSegmentEnd(arg);
            // The skip moved the iterator, so the numbers used for the look-ahead below are read
            // again.
            main.getPosition(pattern, segment, action);
        }
    }

    // The first fetch after a start or rewind has no earlier states, so they are built from the
    // segment's start: the mark before its first action, the look-ahead on it. A pattern number of
    // -1, before the first element, is taken as pattern 0.
    if (!myLookAheadIterator) {
        main.rewind(std::max(pattern, 0), segment, -1, true, 0);
        auto lookAhead = std::make_unique<CCommandIterator>(main);
        lookAhead->rewind(std::max(pattern, 0), segment, -1, true, 0);
        myLookAheadMarkIterator = std::make_unique<CCommandIterator>(*lookAhead);
        *lookAhead = main;
        lookAhead->rewind(pattern, segment, 0, true, 0);
        myLookAheadIterator = std::move(lookAhead);
    } else {
        // A shift by one: the mark takes over the look-ahead before the look-ahead takes over the
        // main iterator. In the other order both would end on the same state and the pair would
        // lose its previous stitch.
        if (!myLookAheadMarkIterator) {
            myLookAheadMarkIterator = std::make_unique<CCommandIterator>(*myLookAheadIterator);
            myLookAheadMarkIterator->rewind(pattern, segment, -1, true, 0);
        }
        *myLookAheadMarkIterator = *myLookAheadIterator;
        *myLookAheadIterator = main;
    }
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    return main.getNextAssembledSewCommand(RcCommandPtr(), arg != 0, endOfPattern, endOfSegment, endOfPatternPass,
                                           false);
}

// Works on a copy, so the source keeps its place and can be asked again for the same stitch after
// the next parameter change.
RcCommandPtr CProcessor::nextUpdatedCommand(const CCommandIterator& source)
{
    CCommandIterator copy(source);
    const bool startSkip = copy.getPointer().getActionElement() != nullptr;
    bool endOfPattern = false;
    bool endOfSegment = false;
    bool endOfPatternPass = false;
    RcCommandPtr command =
        copy.getNextUpdatedAssembledSewCommand(startSkip, endOfPattern, endOfSegment, endOfPatternPass);
    // The end of a skip is delivered as a plain stitch at the last X reported, so the needle does
    // not jump when sewing sets in again.
    if (command && command->getType() == CCommand::eStopSkip) {
        command->setType(CCommand::eSew);
        command->setMyAbsoluteX(myMainIterator->myLastX);
    }
    return command;
}

bool CProcessor::getDualLayeredCommandUpdate(CCommandList& list, bool /*useFirst*/, const RcCommandPtr& /*command*/)
{
    return getDualLayeredCommandUpdate(list, 0);
}

RcCommandPtr CProcessor::getNextCommand(std::int32_t /*flag*/)
{
    return getNextFittedCommand(0);
}

// Negative numbers are taken as 0. An unprocessed combination gives false, but a pattern past the
// last one gives true and leaves the list as the caller passed it.
bool CProcessor::getDualLayeredHistoryCommandList(CCommandList& list, std::int32_t count, std::int32_t pattern,
                                                  std::int32_t /*segment*/, std::int32_t action)
{
    if (!myIsProcessed) {
        return false;
    }
    pattern = std::max(pattern, 0);
    if (!myCombination || pattern > getLastPatternIndex()) {
        return true;
    }
    // The ring is the whole pattern: the segment does not choose a part.
    return getDualLayeredHistoryCommandList(SRingHistory{}, list, count, pattern, std::max(action, 0));
}

bool CProcessor::getDualLayeredHistoryCommandList(SRingHistory /*form*/, CCommandList& list, std::int32_t count,
                                                  std::int32_t pattern, std::int32_t position)
{
    return CHistoryCommandLists(*this).takeRing(list, count, pattern, position);
}

bool CProcessor::getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment,
                                         SWCI::CSewCombinationStitches& stitches,
                                         const PARI::CParameterRef& allowedRange, bool& ok)
{
    if (!myCombination) {
        traceElementWarning("USP::CProcessor::getVisualStitchSnapshot()   myCombination.isNull()");
        return false;
    }
    const TCSI::CTraceScope scope(TCSI::Channel::USP, TCSI::kInfo, TCSI::kDefault,
                                  "USP::CProcessor::getVisualStitchSnapshot()");
    if (!myIsProcessed) {
        myErrorManager.doError(USPI::eErrorCombinationNotProcessed, "CProcessor::getVisualStitchSnapshot()");
        return false;
    }
    stitches.setTitle(combination()->getTitle());
    return CVisualStitchSnapshot(*this, myStitchStart).take(pattern, segment, stitches, allowedRange, ok);
}

// An iterator for a preview needs the same mode and range that process() gives the main one; the
// run mode is what sets its creator apart.
void CProcessor::preparePreviewIterator(CCommandIterator& iterator)
{
    CCommandCreator& creator = iterator.getCreator();
    creator.setCombinationMode(isCombinationMode());
    double lower = 0.0;
    double upper = 0.0;
    getEffectiveRangeX(lower, upper);
    creator.setXRange(lower, upper);
    creator.setRunMode(CCommandCreator::eRunPreview);
}

// Writes the machine's link without notifying anyone and closes the gate of informObservers() and
// notifyScopes() while the mode is on. A call with true must be followed by one with false, or the
// link observers stay silent. notifyAll() is not affected by the gate.
void CProcessor::setSnapshotModeQuietly(bool on)
{
    const PARI::CParameterRef mode = parameterOf(findMachineOutputLink(Param::SEW_SNAPSHOT_MODE));
    if (mode && mode->getType() == PARI::kVarBool) {
        mode->setBool(on);
    }
    myNotifyLinkObservers = !on;
}

IElementPosition& CProcessor::getWalkPosition()
{
    return *myMainIterator;
}

// Computes the last two stitches anew from the look-ahead states, so that parameter changes show
// at once, and returns them as previous and current. The main iterator does not step, but its
// creator and last X are adjusted to the result.
bool CProcessor::getDualLayeredCommandUpdate(CCommandList& pair, std::int32_t /*arg*/)
{
    if (!myCombination) {
        traceElementWarning("USP::CProcessor::getDualLayeredCommandUpdate()  myCombination.isNull()");
        return false;
    }
    // These stand in the pair if nothing has been fetched yet, so a successful call always gives
    // two commands.
    RcCommandPtr previous = makeZeroCommand();
    RcCommandPtr current = makeZeroCommand();
    pair.clear();
    if (previous.isNull() || current.isNull()) {
        return false;
    }
    if (myLookAheadIterator) {
        if (const RcCommandPtr command = nextUpdatedCommand(*myLookAheadIterator)) {
            current = command.clone();
        }
        RcCommandPtr before;
        if (myLookAheadMarkIterator) {
            before = nextUpdatedCommand(*myLookAheadMarkIterator);
        }
        // At the first stitch there may be no earlier command; the current one then stands for
        // both, which gives a stroke of 0.
        previous = before ? before.clone() : current.clone();
    }

    // The stroke is the way from the previous needle position to the current one, and both
    // commands carry it: from 2.0 to -1.5 it is -3.5. It is taken before rotation and splitting
    // change the commands.
    const double stroke = current->getMyAbsoluteX() - previous->getMyAbsoluteX();
    previous->setMyAbsoluteXStroke(stroke);
    current->setMyAbsoluteXStroke(stroke);
    CCommandIterator::rotate(previous.get(), previous->getMyAngle(), previous->getMyEndAngle());
    CCommandIterator::rotate(current.get(), current->getMyAngle(), current->getMyEndAngle());
    // The start of a skip takes over the feed of the stitch after it. This comes after the
    // rotation, so the values copied are already turned.
    if (previous->getType() == CCommand::eStartSkip) {
        previous->setMyFFX(current->getMyFFX());
        previous->setMyFFY(current->getMyFFY());
    }
    myMainIterator->makeDualLayered(previous.get());
    myMainIterator->makeDualLayered(current.get());
    // Kept before the splitter's parts can replace the current command, so the X remembered for
    // the next update is that of the whole stitch and not of a part.
    const double lastX = current->getMyAbsoluteX();

    if (mySavedIterator) {
        double finalize = 1.0;
        // A missing parameter counts as finalized; only a stored 0 turns it off. The creator then
        // resumes from the previous command and not from one computed with the saved iterator.
        const bool finalized = !valueOf(getParameter(Param::SEW_FINALIZE_PATTERN), finalize) || finalize != 0.0;
        RcCommandPtr updated = previous;
        if (finalized) {
            // The saved iterator is copied and the copy is stepped, so the saved state can serve
            // further updates.
            CCommandIterator saved(*mySavedIterator);
            saved.getCreator().setRawUpdate(true);
            bool endOfPattern = false;
            bool endOfSegment = false;
            bool endOfPatternPass = false;
            updated = saved.getNextUpdatedAssembledSewCommand(false, endOfPattern, endOfSegment, endOfPatternPass);
        }
        myMainIterator->getCreator().resumeFrom(updated);
    }

    // The splitter's commands replace the computed ones if it holds any, but the previous needle
    // position comes from the update, so it is kept here and put back below.
    const double previousX = previous->getMyAbsoluteX();
    const RcCommandPtr splitPrevious = myCommandSplitter.getMyCommandPrev();
    const RcCommandPtr splitCurrent = myCommandSplitter.getMyCommandCurrent();
    if (splitPrevious) {
        previous = splitPrevious.clone();
    }
    if (splitCurrent) {
        current = splitCurrent.clone();
        if (!splitPrevious) {
            previous = current.clone();
        }
    }
    previous->setMyAbsoluteX(previousX);
    // Repeated because the commands may now be clones from the splitter, which have not gone
    // through the conversion above.
    myMainIterator->makeDualLayered(previous.get());
    myMainIterator->makeDualLayered(current.get());

    const bool previousPaired = previous->getMyIsNullStitch();
    const bool currentPaired = current->getMyIsNullStitch();
    // If just one of the two is a null stitch, the other is used for both places, and the list
    // then holds the same command twice. If both are, they stay and only lose the mark, so the
    // pair still has something to deliver.
    if (previousPaired && !currentPaired) {
        previous = current;
    } else if (currentPaired && !previousPaired) {
        current = previous;
    } else if (previousPaired && currentPaired) {
        previous->setMyIsNullStitch(false);
        current->setMyIsNullStitch(false);
    }
    pair.pushBack(previous);
    pair.pushBack(current);
    myMainIterator->myLastX = lastX;
    return true;
}

bool CProcessor::getSewCommandUpdate(CCommandList& pair, std::int32_t /*arg*/)
{
    // Still fills the list after the complaint, so a caller gets two entries in the order
    // previous, current.
    traceElementError("CProcessor::getSewCommandUpdate() not supported anymore!!!");
    ::assertionFailed(kCProcessorSource, 8);
    pair.clear();
    for (const CCommandIterator* source : {myLookAheadMarkIterator.get(), myLookAheadIterator.get()}) {
        RcCommandPtr command;
        if (source != nullptr) {
            CCommandIterator copy(*source);
            bool endOfPattern = false;
            bool endOfSegment = false;
            bool endOfPatternPass = false;
            command = copy.getNextUpdatedAssembledSewCommand(false, endOfPattern, endOfSegment, endOfPatternPass);
            // An origin command is not a stitch by itself, so the values of the following command
            // are added to it. If none follows, it is returned as it is.
            if (command && command->getType() == CCommand::eSewOrigin) {
                if (const RcCommandPtr following =
                        copy.getNextUpdatedAssembledSewCommand(false, endOfPattern, endOfSegment, endOfPatternPass)) {
                    command->incrementValues(*following);
                }
            }
        }
        pair.pushBack(command ? command : makeZeroCommand());
    }
    return true;
}

// ---- Queries of the main iterator -----------------------------------------

bool CProcessor::getPatternOrientation(double& combinationAngle, double& patternAngle)
{
    combinationAngle = angleValue(getParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE));
    patternAngle = 0.0;
    AElement* pattern = myCombination ? position().getPatternElement() : nullptr;
    if (pattern == nullptr) {
        return false;
    }
    patternAngle = angleValue(parameterOf(pattern->findInheritedLink(Param::SEW_PATTERN_ORIENTATION_ANGLE)));
    return true;
}

bool CProcessor::isOnLastAction() const
{
    return myMainIterator->isLastAction(0, 0);
}

bool CProcessor::isOnSecondAction() const
{
    return myMainIterator->isSecondAction();
}

bool CProcessor::findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const
{
    return myMainIterator->findLetteringGroupStart(pattern, segment, action);
}

bool CProcessor::getCurrentRefExtY(double& value) const
{
    // The segment comes from the creator and not from the walk position. Without a segment, an
    // extent or a value the result is false.
    AElement* segment = myMainIterator->myCreator.getCurrentSegment();
    const COperandRef extent = segment != nullptr ? segment->getRefExtY() : COperandRef();
    return extent && extent->getValue(value);
}

bool CProcessor::getCurrentScaledExtendY(double& value) const
{
    AElement* segment = myMainIterator->myCreator.getCurrentSegment();
    return segment != nullptr && segment->getScaledExtendY(value);
}

bool CProcessor::acceptElement(const CElementRef& /*element*/)
{
    return false;
}

// ---- The elements' notifier -------------------------------------------------

namespace {

USPI::IUniversalSewingProcessorUserCB* userOf(CProcessor* processor)
{
    CUniversalSewingProcessorCB* holder = processor != nullptr ? processor->getUserCallbackHolder() : nullptr;
    return holder != nullptr ? holder->getItsIUniversalSewingProcessorUserCB() : nullptr;
}

// The operations read the parameter and keep nothing of it; a copy spares
// them whether and how the element counts its own.
PARI::CParameterRef held(PARI::CParameter& parameter)
{
    return PARI::CParameterRef(parameter.clone());
}

// All three numbers must be negative: -1, -1, -1 means no address, while 0, -1, -1 names the first
// pattern.
bool unaddressed(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return pattern < 0 && segment < 0 && action < 0;
}

}  // namespace

// Does nothing as long as the processor has no user callback, so elements can report without
// asking first.
void CProcessor::CParameterNotifierAdapter::registerParameters(const PARI::IParameterSet& parameters)
{
    if (USPI::IUniversalSewingProcessorUserCB* user = userOf(myProcessor)) {
        // The user reads the set; the element keeps it.
        user->notifyOperationsRegistry(const_cast<PARI::IParameterSet&>(parameters));
    }
}

void CProcessor::CParameterNotifierAdapter::unregisterParameters(const PARI::IParameterSet& parameters)
{
    if (USPI::IUniversalSewingProcessorUserCB* user = userOf(myProcessor)) {
        user->parameterChanged(const_cast<PARI::IParameterSet&>(parameters));
    }
}

bool CProcessor::CParameterNotifierAdapter::getCurrentPosition(std::int32_t& pattern, std::int32_t& segment,
                                                               std::int32_t& action)
{
    if (myProcessor == nullptr) {
        return false;
    }
    const CElementPointer& position = myProcessor->getElementPosition();
    pattern = position.getPatternNumber();
    segment = position.getSegmentNumber();
    action = position.getActionNumber();
    return true;
}

// The overloads differ by the number of their arguments: this one with seven publishes a range,
// the one with eight a value for a layer, and the one with six the value of a state output. Adding
// or dropping an argument at a call changes what is written.
void CProcessor::CParameterNotifierAdapter::publishParameter(PARI::CParameter& parameter, bool informObservers,
                                                             bool notifyLink, std::int32_t pattern,
                                                             std::int32_t segment, std::int32_t action,
                                                             std::int32_t /*unused*/)
{
    if (unaddressed(pattern, segment, action)) {
        myProcessor->setControlLinkRange(held(parameter), informObservers, notifyLink, false);
    } else {
        myProcessor->setControlLinkRangeAt(held(parameter), pattern, segment, action, informObservers, notifyLink,
                                           false);
    }
}

// Without an address the value goes to the link found from the walk position, which may be
// inherited or the machine's. With one it reaches only a link the addressed element holds itself.
void CProcessor::CParameterNotifierAdapter::publishParameter(PARI::CParameter& parameter, bool informObservers,
                                                             bool notifyLink, std::int32_t pattern,
                                                             std::int32_t segment, std::int32_t action,
                                                             std::int32_t layer, std::int32_t force)
{
    if (unaddressed(pattern, segment, action)) {
        myProcessor->setControlLinkValue(held(parameter), informObservers, notifyLink, force != 0, layer);
    } else {
        myProcessor->setControlLinkValueAt(held(parameter), pattern, segment, action, informObservers, notifyLink,
                                           false, layer);
    }
}

// State outputs belong to the current position, so no address is expected. The check only reports
// one; the write goes on and uses the walk position.
void CProcessor::CParameterNotifierAdapter::publishParameter(PARI::CParameter& parameter, bool informObservers,
                                                             bool notifyLink, std::int32_t pattern,
                                                             std::int32_t segment, std::int32_t action)
{
    VXK_CHECK(unaddressed(pattern, segment, action), kCProcessorSource, 6);
    myProcessor->setStateOutputValue(held(parameter), informObservers, notifyLink);
}

void CProcessor::CParameterNotifierAdapter::publishStateOutputRange(PARI::CParameter& parameter, bool informObservers,
                                                                    bool notifyLink, std::int32_t pattern,
                                                                    std::int32_t segment, std::int32_t action)
{
    VXK_CHECK(unaddressed(pattern, segment, action), kCProcessorSource, 7);
    myProcessor->setStateOutputRange(held(parameter), informObservers, notifyLink);
}

// Writes nothing: it passes on that the state output with this id should be read again, and the
// gate for observers applies.
void CProcessor::CParameterNotifierAdapter::noticeId(std::int32_t id)
{
    myProcessor->informObservers(EList::kStateOutputs, EEvent::kChangeValue, id);
}

}  // namespace USP
