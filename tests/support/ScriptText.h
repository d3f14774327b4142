// Pieces of script files as the command executer reads them: an attribute, a command element, a variant, a parameter
// broadcast, a message sent, a change of an operating item of the simulated panel and a request of the manual speed
// sensor.
#pragma once

#include <string>

namespace testsupport {

// An attribute of a command: the element `name` holding `value`.
inline std::string tag(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

inline std::string tag(const std::string& name, long long value)
{
    return tag(name, std::to_string(value));
}

// A script command of type `type` with its attributes written out.
inline std::string element(const std::string& type, const std::string& attributes = "")
{
    return "<Element v=\"" + type + "\">" + attributes + "</Element>";
}

// A variant attribute of the variant type number `type`.
inline std::string variant(const std::string& tag, int type, const std::string& value)
{
    return "<" + tag + " v=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(type) + "</VARIANT_TYPE><VARIANT_VALUE>" +
           value + "</VARIANT_VALUE></" + tag + ">";
}

// A script command that broadcasts a machine parameter with its range.
inline std::string broadcast(const std::string& name, int type, const std::string& value, const std::string& low,
                             const std::string& high)
{
    return element("CCmdPARParameterChanged",
                   "<ParamName>" + name + "</ParamName>" + variant("ParamValue", type, value) +
                       variant("ParamMinValue", type, low) + variant("ParamMaxValue", type, high));
}

// The same with a range of the value alone.
inline std::string broadcast(const std::string& name, int type, const std::string& value)
{
    return broadcast(name, type, value, value, value);
}

// A script command that sends a message of class `type` with its attributes written out.
inline std::string message(const std::string& type, const std::string& attributes)
{
    return element("CCmdMsg", "<Message TYPE=\"" + type + "\">" + attributes + "</Message>");
}

// A script command that sets an item of the simulated panel.
inline std::string setItem(const std::string& item, const std::string& value)
{
    return message("CMsgPFEChangeItemValue", "<itemId>" + item + "</itemId><value>" + value + "</value>");
}

// The manual speed sensor's request: state 0 stops, 1 starts at `value` percent.
// Waits up to `timeoutMs` until the safety circuit's clock, which the foot control arms, runs. A start set straight
// on the speed sensor (`mssSet`) does not wait for it as a pedal press does: without the clock the shaft refuses
// to move.
inline std::string checkClock(int timeoutMs)
{
    return element("CCmdUSSCheckState", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><Active>1</Active>");
}

inline std::string mssSet(int state, int value)
{
    return message("CMsgMSSSet",
                   "<State>" + std::to_string(state) + "</State><Value>" + std::to_string(value) + "</Value>");
}

}  // namespace testsupport
