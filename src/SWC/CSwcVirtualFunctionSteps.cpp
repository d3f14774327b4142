/*
 * Drives the registration of virtual-function handlers from a constant table that gives each step
 * none, one or two handlers with their function ids. createHandlers must come first, because
 * activate refuses a step whose handlers are missing. From then on activate compares the request
 * with the step's program-wide flag and registers or unregisters just on a change. The key-code
 * handler is given plain pointers to adapters owned here, so a step has to be deactivated before
 * its handlers are deleted.
 */
#include "SWC/CSwcVirtualFunctionSteps.h"

#include "SWC/ControllerParts.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

using EStep = CSwcVirtualFunctionSteps::EStep;
using EOp = ESwcHandlerOperation;

// A handler and the virtual-function id it is registered for.
struct SHandler {
    // Also serves as the index into the handler array and the name table.
    EOp operation;
    std::int32_t function;
};

// Only the first `handlerCount` entries count. An empty `{}` entry holds operation 0, which is
// itself a valid handler index, so loops must stop at the count.
struct SStep {
    const char* method;
    std::int32_t handlerCount;
    SHandler handlers[2];
};

// In the order of `EStep`.
constexpr SStep kSteps[CSwcVirtualFunctionSteps::kStepCount] = {
    {"CSewingController::activateVFActionTemporaryImmediatelyInsertSecuringStitches",
     1,
     {{EOp::ActionTemporaryImmediatelyInsertSecuringStitches, 48}, {}}},
    {"CSewingController::activateVFBackSteppingPressedReleased",
     2,
     {{EOp::BackSteppingPressed, 2}, {EOp::BackSteppingReleased, 3}}},
    {"CSewingController::activateVFFunctionChainFootControllerBackKick",
     1,
     {{EOp::FunctionChainFootControllerBackKick, 49}, {}}},
    {"CSewingController::activateVFFunctionChainSecuring", 1, {{EOp::FunctionChainSecuring, 42}, {}}},
    {"CSewingController::activateVFFunctionChainTemporaryBreakAtEnd",
     1,
     {{EOp::FunctionChainPatternTemporaryBreakAtEnd, 47}, {}}},
    {"CSewingController::activateVFPatternTemporaryBreakAtEnd", 1, {{EOp::PatternTemporaryBreakAtEnd, 12}, {}}},
    {"CSewingController::activateVFReverseSewingStartStop",
     2,
     {{EOp::ReverseSewingStart, 2}, {EOp::ReverseSewingStop, 3}}},
    {"CSewingController::activateVFReverseSteppingPressedReleased", 0, {{}, {}}},
    {"CSewingController::activateVFSegmentChange", 1, {{EOp::SegmentChange, 1}, {}}},
};

// The handlers' names, in the order of `ESwcHandlerOperation`.
constexpr const char* kHandlerNames[kSwcHandlerCount] = {
    "ReverseSewing Start",
    "ReverseSewing Stop",
    "BackStepping Pressed",
    "BackStepping Released",
    "SegmentChange",
    "PatternTemporaryBreakAtEnd",
    "FunctionChainSecuring",
    "FunctionChainPatternTemporaryBreakAtEnd",
    "ActionTemporaryImmediatelyInsertSecuringStitches",
    "FunctionChainFootControllerBackKick",
};

// Written without a lock: one controller, on the component's thread.
bool g_active[CSwcVirtualFunctionSteps::kStepCount] = {};

// Indexes by the enum value, so a new step needs its table entry at the same position, or every
// later step would use the wrong handlers.
const SStep& stepOf(EStep step)
{
    return kSteps[static_cast<std::size_t>(step)];
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

void traceInfoSwcVirtualFunctionSteps(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

CSwcVirtualFunctionSteps::CSwcVirtualFunctionSteps(ISwcVirtualFunctionKeys& keys) : m_keys(keys)
{
}

CSwcVirtualFunctionSteps::~CSwcVirtualFunctionSteps() = default;

void CSwcVirtualFunctionSteps::createHandlers(CSwcOperations& operations)
{
    // Kept because activate needs the registry again when reverse sewing is switched off, so the
    // registry must stay alive as long as steps are activated here.
    m_operations = &operations;
    for (std::int32_t index = 0; index < kSwcHandlerCount; ++index) {
        CInOperation* operation = operations.getHandlerOperation(static_cast<EOp>(index));
        // An operation the registry does not have leaves an empty slot, and activate then refuses
        // each step that needs it.
        m_handlers[static_cast<std::size_t>(index)] =
            operation == nullptr ? nullptr : std::make_unique<COperationAdapter>(kHandlerNames[index], operation);
    }
}

// Deactivation has to come first: once the slots are empty, activate refuses the step in both
// directions and its flag keeps its last state.
void CSwcVirtualFunctionSteps::deleteHandlers(EStep step)
{
    const SStep& entry = stepOf(step);
    for (std::int32_t index = 0; index < entry.handlerCount; ++index) {
        m_handlers[static_cast<std::size_t>(entry.handlers[index].operation)].reset();
    }
}

bool CSwcVirtualFunctionSteps::hasHandlers() const
{
    for (const std::unique_ptr<COperationAdapter>& handler : m_handlers) {
        if (handler != nullptr) {
            return true;
        }
    }
    return false;
}

bool CSwcVirtualFunctionSteps::activate(EStep step, bool activate, bool zrgMode)
{
    const SStep& entry = stepOf(step);
    if (entry.handlerCount == 0) {
        return false;
    }
    // All handlers are checked before any is registered, so a step with two is not left half
    // registered. If the released handler is missing, the pressed one is not registered either.
    for (std::int32_t index = 0; index < entry.handlerCount; ++index) {
        if (m_handlers[static_cast<std::size_t>(entry.handlers[index].operation)] == nullptr) {
            return false;
        }
    }
    bool& active = g_active[static_cast<std::size_t>(step)];
    // Returns before the flag is set, so the step stays inactive and a later call outside this
    // mode still registers it. A step that is already active passes on to the code below.
    if (step == EStep::PatternTemporaryBreakAtEnd && activate && zrgMode && !active) {
        traceInfoSwcVirtualFunctionSteps(std::string(entry.method) + "( true )  wird nicht ausgeführt, da im ZRG-Mode");
        return true;
    }
    if (activate && !active) {
        registerHandlers(step);
    } else if (!activate && active) {
        unregisterHandlers(step);
        if (step == EStep::ReverseSewingStartStop && m_operations != nullptr) {
            // A temporary reverse in progress ends with its functions.
            if (CInOperation* stop = m_operations->getTemporaryReverseSewingStop(); stop != nullptr) {
                stop->execute();
            }
        }
    } else {
        // The step is already in the requested state. It is only traced, which keeps a repeated
        // call from registering the same handlers twice.
        traceInfoSwcVirtualFunctionSteps(std::string(entry.method) + "( " + boolText(activate) +
                                         " )  und  activated = " + boolText(active));
    }
    traceInfoSwcVirtualFunctionSteps(std::string(entry.method) + "( " + boolText(activate) + " )");
    // `active` refers into the shared array, so this sets the state that isActive reports for the
    // whole program.
    active = activate;
    return true;
}

bool CSwcVirtualFunctionSteps::isActive(EStep step)
{
    return g_active[static_cast<std::size_t>(step)];
}

void CSwcVirtualFunctionSteps::resetActivations()
{
    // Clears the flags alone; callbacks already registered with a key-code handler stay there.
    for (bool& active : g_active) {
        active = false;
    }
}

void CSwcVirtualFunctionSteps::registerHandlers(EStep step)
{
    const SStep& entry = stepOf(step);
    for (std::int32_t index = 0; index < entry.handlerCount; ++index) {
        const SHandler& handler = entry.handlers[index];
        // Back-stepping, for example, registers its pressed handler for id 2 and its released
        // handler for id 3.
        m_keys.registerVirtualFunctionCB(handler.function,
                                         m_handlers[static_cast<std::size_t>(handler.operation)].get());
    }
}

void CSwcVirtualFunctionSteps::unregisterHandlers(EStep step)
{
    const SStep& entry = stepOf(step);
    for (std::int32_t index = 0; index < entry.handlerCount; ++index) {
        // The handler is identified by its pointer, not by its function id, so it must still exist
        // at this point.
        m_keys.unregisterVirtualFunctionCB(m_handlers[static_cast<std::size_t>(entry.handlers[index].operation)].get());
    }
}

}  // namespace SWC
