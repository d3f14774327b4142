// The states of the stitch clock: working (absolute or relative phase, or waiting for the length value) and silent.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace SWC {

class CSwcClockGenerator;

enum EClockGeneratorOperation : OMEventId {
    toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event = OMFirstTriggeredOperationId + 1,
    toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event = OMFirstTriggeredOperationId + 3,
    toEnterSilentMode_CSwcClockGenerator_Event,
    toExitSilentMode_CSwcClockGenerator_Event,
};
static_assert(toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event == 31001);
static_assert(toExitSilentMode_CSwcClockGenerator_Event == 31005);

// The event of a triggered operation, named after the operation.
class CSwcClockGeneratorTrigger final : public OMEvent {
public:
    CSwcClockGeneratorTrigger(OMEventId id, const char* name) : OMEvent(id), m_name(name) {}
    const char* getClassName() const override { return m_name; }

private:
    const char* m_name;
};

using CSwcClockGenerator_State = OMOwnedState<CSwcClockGenerator>;

// Its entry applies the tie-up stitches; it hands the silent request over.
class CSwcClockGenerator_working : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_working(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcClockGenerator_absoluteCoordsActive : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_absoluteCoordsActive(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CSwcClockGenerator_relativeCoordsActive : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_relativeCoordsActive(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// The shaft entered the window; the relative phase waits at most 30 ms for the length value.
class CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

// The length value came before the window: the next entry processes at once.
class CSwcClockGenerator_LmsValueReceivedAndWaiting : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_LmsValueReceivedAndWaiting(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcClockGenerator_silent : public CSwcClockGenerator_State {
public:
    CSwcClockGenerator_silent(CSwcClockGenerator& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
