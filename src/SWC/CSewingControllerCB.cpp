/*
 * Translates the processor's user callbacks into direct calls on one controller and keeps no state
 * beyond the pointer to it. Most methods pass arguments and result through unchanged. The rest
 * adapt the call: they put in a fixed argument, turn a bool into a number, drop an index, or wrap
 * a value in a parameter object. Several names differ between the two sides, so the controller's
 * method, not the callback's name, tells what a call leads to.
 */
#include "SWC/CSewingControllerCB.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

namespace {

// The restart kinds of the combination starter.
constexpr std::int32_t kRestartCombination = 0;
constexpr std::int32_t kRestartPattern = 1;

}  // namespace

CSewingControllerCB::CSewingControllerCB(ISewingController* controller) : m_controller(controller)
{
    // The only null test of m_controller: the methods below dereference it as it is.
    if (m_controller == nullptr) {
        ::assertionFailed("CSewingControllerCB", 32);
    }
}

void CSewingControllerCB::notifyReserved(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/, std::int32_t /*d*/)
{
}

bool CSewingControllerCB::notifyOperationsRegistry(PARI::IParameterSet& parameters)
{
    // Registration half of a pair: parameterChanged hands its set to the matching unregister call.
    return m_controller->registerGenericInOperations(parameters);
}

bool CSewingControllerCB::resetSewingWorker()
{
    return m_controller->resetSewingWorker(false);
}

void CSewingControllerCB::clearCombination()
{
    m_controller->disableStart();
}

void CSewingControllerCB::combinationActivated()
{
    m_controller->enableStart();
}

void CSewingControllerCB::forceNotification()
{
    m_controller->forceNotification();
}

SWCI::CSewCombinationStitches* CSewingControllerCB::getStitchSnapshot(bool forExport)
{
    return m_controller->getStitchSnapshot(forExport ? 1 : 0);
}

bool CSewingControllerCB::getDragAndDropRegularSize(std::int32_t& micrometres)
{
    return m_controller->getDragAndDropRegularSize(micrometres);
}

bool CSewingControllerCB::getElongationProcessDelayTime(std::int32_t& milliseconds)
{
    return m_controller->getElongationProcessDelayTime(milliseconds);
}

bool CSewingControllerCB::isElementTreeProcessorEnabled()
{
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    // A controller without a configuration counts as disabled; the null test has to come first, as
    // the getter is called through the pointer.
    return configuration != nullptr && configuration->getEnableElementTreeProcessor();
}

bool CSewingControllerCB::hasFabricFeedX()
{
    return m_controller->hasFabricFeedX();
}

bool CSewingControllerCB::hasNeedleBarClutch()
{
    return m_controller->hasNeedleBarClutch();
}

bool CSewingControllerCB::initCombination()
{
    return m_controller->initCombination(-1);
}

std::int32_t CSewingControllerCB::relayDistributorRequest1()
{
    return m_controller->relayDistributorRequest1();
}

std::int32_t CSewingControllerCB::relayDistributorRequest2()
{
    return m_controller->relayDistributorRequest2();
}

std::int32_t CSewingControllerCB::relayDistributorRequest3()
{
    return m_controller->relayDistributorRequest3();
}

void CSewingControllerCB::prepareForNewCombination()
{
    m_controller->prepareForNewCombination();
}

void CSewingControllerCB::startEditing()
{
    m_controller->startEditing();
}

void CSewingControllerCB::quitEditing()
{
    m_controller->quitEditing();
}

bool CSewingControllerCB::parameterChanged(PARI::IParameterSet& parameters)
{
    // Unregisters the set's generic input operations, in spite of the callback's name; the bool is
    // the controller's answer.
    return m_controller->unregisterGenericInOperations(parameters);
}

void CSewingControllerCB::activationSucceeded()
{
    m_controller->activationSucceeded();
}

void CSewingControllerCB::selectElement(std::int32_t index)
{
    m_controller->selectElement(index);
}

// The index never reaches the controller: selectPattern(7, true) goes on as selectPattern(0,
// true), so only the inserted flag makes a difference there.
void CSewingControllerCB::selectPattern(std::int32_t /*patternIndex*/, bool inserted)
{
    // The snapshot is invalidated whatever the index.
    m_controller->selectPattern(0, inserted);
}

void CSewingControllerCB::activationFailed()
{
    m_controller->activationFailed();
}

void CSewingControllerCB::restartCombination()
{
    // Shares one controller entry with restartPattern; only the kind differs, 0 here and 1 there.
    m_controller->restartCombination(kRestartCombination);
}

void CSewingControllerCB::restartPattern()
{
    m_controller->restartCombination(kRestartPattern);
}

void CSewingControllerCB::requestParameterChange(std::int32_t paramId, double value)
{
    // The cast keeps the low 16 bits, so an id has to lie in 0 to 65535: 65537 would arrive as 1.
    // The value is narrowed to float and keeps about seven significant digits.
    PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(static_cast<float>(value))));
    m_controller->requestParameterChange(parameter);
}

void CSewingControllerCB::publishParameter(const PARI::CParameterRef& parameter)
{
    // Our own reference while the controller queues it.
    const PARI::CParameterRef held = parameter;
    m_controller->queueParameterChanged(held);
}

void CSewingControllerCB::updateStitchSnapshot(std::int32_t index, double scale)
{
    m_controller->updateStitchSnapshot(index, scale);
}

void CSewingControllerCB::notifyCombinationStarter()
{
    // Despite the callback's name, this asks the controller to look for length control patterns.
    m_controller->findLengthControlPatterns();
}

void CSewingControllerCB::requestMaxDifferenceRecalculation(std::int32_t flags)
{
    m_controller->requestMaxDifferenceCoordsRecalculation(flags);
}

void CSewingControllerCB::disableNotification()
{
    m_controller->disableNotification();
}

void CSewingControllerCB::enableNotification()
{
    m_controller->enableNotification();
}

}  // namespace SWC
