// The base of the sewing controller's out-operations, and the generic one: the processor's events about a parameter of the loaded combination become published parameters.
#pragma once

#include "SWC/CSwcInOutOperation.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace SWC {

// The registry calls an out-operation for the five events about a control
// link (CL) and the five about a state output (SO) of its ids. The defaults
// fetch the parameter and publish it through the controller's queue; a
// parameter leaving the scope is published without value.
class COutOperation : public CSwcInOutOperation {
public:
    explicit COutOperation(ISewingController* controller);

    virtual void onParameterFetched(std::int32_t paramId);
    virtual void adjustValue(PARI::CParameterRef& parameter);
    virtual void onCLChangeRange(std::int32_t paramId);
    virtual void onCLChangeScope(std::int32_t paramId);
    virtual void onCLChangeValue(std::int32_t paramId);
    virtual void onCLEnterScope(std::int32_t paramId);
    virtual void onCLExitScope(std::int32_t paramId);
    virtual void onSOChangeRange(std::int32_t paramId);
    virtual void onSOChangeScope(std::int32_t paramId);
    virtual void onSOChangeValue(std::int32_t paramId);
    virtual void onSOEnterScope(std::int32_t paramId);
    virtual void onSOExitScope(std::int32_t paramId);
    // Called by the exit defaults before they publish the lost value.
    virtual void onValueLost(std::int32_t paramId);

    // The processor's parameter of the id becomes the current one; false
    // when it has none. A parameter of another id asserts and is kept.
    bool fetchControlLinkParameter(std::int32_t paramId);
    bool fetchStateOutputParameter(std::int32_t paramId);
    void setCurrent(const PARI::CParameterRef& parameter) { m_current = parameter; }
    const PARI::CParameterRef& getCurrent() const { return m_current; }
    // Queued for the controller's next batch; nothing without a current parameter.
    void publishCurrent();
    // Into the combination, TEMP, observers and elements told, not forced.
    void writeControlLink(const PARI::CParameterRef& parameter);

protected:
    // The processor's parameter of the id, leaving the current one alone.
    using CSwcInOutOperation::readControlLink;
    // The defaults, for the dedicated classes to reach whatever they override.
    void publishControlLink(std::int32_t paramId);
    void enterControlLinkScope(std::int32_t paramId);
    void exitControlLinkScope(std::int32_t paramId);
    void publishStateOutput(std::int32_t paramId);
    // The current parameter becomes one of the id without value, published.
    void publishLost(std::int32_t paramId);
    // The control link of the id at the current element, or null; one of
    // another id asserts with `source` and `line` and is answered all the same.
    PARI::CParameterRef readControlLink(std::int32_t paramId, const char* source, std::int32_t line);
    // A new parameter of the id without value, queued for publication.
    void publishUnset(std::int32_t paramId);

private:
    bool takeFetched(const PARI::CParameterRef& fetched, std::int32_t paramId, std::int32_t line);

    PARI::CParameterRef m_current;
};

}  // namespace SWC
