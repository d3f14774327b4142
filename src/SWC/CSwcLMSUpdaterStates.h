// The states of the length-measurement updater: inactive, or active outside, before and inside a recordable segment.
#pragma once

#include "PARI/CParameter.h"

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

#include <utility>

namespace SWC {

class CSwcLMSUpdater;

enum ELMSUpdaterOperation : OMEventId {
    toSwcActivateLms_CSwcLMSUpdater_Event = OMFirstTriggeredOperationId,
    toSwcDeactivateLms_CSwcLMSUpdater_Event,
    toSwcUpdateLMSValue_CSwcLMSUpdater_Event,
};
static_assert(toSwcUpdateLMSValue_CSwcLMSUpdater_Event == 31002);

// The event of a triggered operation, named after it; a length travels with the update.
class CSwcLMSUpdaterTrigger final : public OMEvent {
public:
    CSwcLMSUpdaterTrigger(OMEventId id, const char* name, PARI::CParameterRef length)
        : OMEvent(id), m_name(name), m_length(std::move(length))
    {
    }
    const char* getClassName() const override { return m_name; }
    const PARI::CParameterRef& getLength() const { return m_length; }

private:
    const char* m_name;
    PARI::CParameterRef m_length;
};

using CSwcLMSUpdater_State = OMOwnedState<CSwcLMSUpdater>;

class CSwcLMSUpdater_inactiveLMS : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_inactiveLMS(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Takes the deactivation from each of its children.
class CSwcLMSUpdater_activeLMS : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_activeLMS(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcLMSUpdater_nonRecordableSegment : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_nonRecordableSegment(CSwcLMSUpdater& owner, OMState& parent);
};

// A recordable segment entered from here starts a new record.
class CSwcLMSUpdater_idle : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_idle(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The segment was left: one more length still belongs to it.
class CSwcLMSUpdater_lastLMSValueConsumed : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_lastLMSValueConsumed(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcLMSUpdater_waitingOnFirstLMSValue : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_waitingOnFirstLMSValue(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcLMSUpdater_additionalLMSValue : public CSwcLMSUpdater_State {
public:
    CSwcLMSUpdater_additionalLMSValue(CSwcLMSUpdater& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
