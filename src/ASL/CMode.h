// Remembers in which working mode the stitch regulator is (regulated sewing or the sensor test) while the run mode changes.
#pragma once

#include "ASL/CModeStates.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

class OMThread;

namespace ASL {

class IModeCB;
class IModeParameters;

// Every operation only posts an event to the machine; a refused post is an
// assertion. The parameter handling is given by the owner after construction.
class CMode : public OMReactive {
public:
    // Asserts when `thread` is null or the framework's main thread.
    explicit CMode(OMThread* thread);
    ~CMode() override;

    void setParameterHandler(IModeParameters* handler) { m_parameters = handler; }

    // Starts the behaviour; when it does not start, an Info line and the token fails.
    void start(SYMI::CTokenRef token);
    void enterStitchRegulatorMode(SYMI::CTokenRef token);
    void testZrgSensor(SYMI::CTokenRef token);
    void prepareModeChange(SYMI::CTokenRef token);
    // A mode change, then the end of all reactions.
    void prepareTermination(SYMI::CTokenRef token);
    // A null callback is an assertion and posts nothing.
    void getMode(IModeCB* callback);

    const char* getReactiveName() const override { return "CMode"; }

private:
    friend class CMode_modeChanging;
    friend class CMode_stitchRegulatorMode;
    friend class CMode_testZrgSensorMode;

    void post(OMEvent* event, int assertionId);
    IModeParameters* parameters() const { return m_parameters; }

    IModeParameters* m_parameters{nullptr};
    CMode_modeChanging m_modeChanging;
    CMode_stitchRegulatorMode m_stitchRegulatorMode;
    CMode_testZrgSensorMode m_testZrgSensorMode;
    CMode_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
