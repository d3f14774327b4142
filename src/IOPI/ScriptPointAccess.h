// What the input-binding, UART and I2C script commands share beyond the I/O commands' support: reading an input, the polling time.
#pragma once

#include "IOPI/IOPCommandSupport.h"

#include "CMDI/CVariableContext.h"

#include <cstdint>
#include <string>

namespace CMDI {
class ICmd;
}

namespace IOPI {

class IAnalogInput;
class IDigitalInput;
class IIOPoint;
class IMachinePosition;

// The point registered under `name` asked without the existence test, so an
// unregistered name writes the registry's warning; null without a registry.
IIOPoint* fetchPoint(const std::string& name);
// Finds `name` and takes it as the first of a digital input, an analog
// input and a machine position that fits (the others stay null), then opens it.
void resolveScriptInput(const std::string& name, IDigitalInput*& digital, IAnalogInput*& analog,
                        IMachinePosition*& position);
// Reads whichever of the three is held (the analog input with
// `analogFilterCount`); false when none is or the read fails.
bool readScriptInput(IDigitalInput* digital, IAnalogInput* analog, IMachinePosition* position,
                     std::uint16_t analogFilterCount, std::int32_t& reading);

// `value` truncated toward zero and saturated to 32 bits (0 for NaN).
std::int32_t truncateToInt32(double value);

// The polling time named by `pollingTime`: the session variable of that
// name (truncated toward zero), whose changes `command` then watches
// (`watched` is set to the context), or else the text read as a decimal
// integer (leading white space and a sign allowed, the rest ignored).
// False when it is neither.
template <typename Command>
bool takePollingTime(Command& command, const std::string& pollingTime, CMDI::CCmdSession::CVariableContext*& watched,
                     std::int32_t& ms);

// The decimal integer at the start of `text` (after white space and a
// sign), saturated to 32 bits; false when no digit follows.
bool parseLeadingDecimal(const std::string& text, std::int32_t& value);

template <typename Command>
bool takePollingTime(Command& command, const std::string& pollingTime, CMDI::CCmdSession::CVariableContext*& watched,
                     std::int32_t& ms)
{
    CMDI::CCmdSession* session = command.getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    double value = 0.0;
    if (variables != nullptr && variables->getVariable(pollingTime, value)) {
        if (watched == nullptr) {
            variables->addCallback(&command);
            watched = variables;
        }
        ms = truncateToInt32(value);
        return true;
    }
    return parseLeadingDecimal(pollingTime, ms);
}

}  // namespace IOPI
