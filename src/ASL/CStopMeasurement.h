// Stops the foot's measurement stream; the reply is judged on the command's own thread.
#pragma once

#include "ASL/CFixedReplyCommand.h"
#include "ASL/CStopMeasurementStates.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

class OMThread;

namespace ASL {

// The reader resets first, then 'J' is sent: 0x06, 'a' and 'p' are good
// ('p' means the foot fell back to its bootloader and gets an Error line).
// After `prepareTermination` the command ignores every reply.
class CStopMeasurement : public OMReactive, public CFixedReplyCommand {
public:
    // Asserts when `thread` is null or the framework's main thread.
    CStopMeasurement(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CStopMeasurement() override;

    // Posts the judgement to itself.
    void dataReceived() override;
    void checkReply() override;
    void prepareTermination(SYMI::CTokenRef token);

    const char* getReactiveName() const override { return "CStopMeasurement"; }

private:
    friend class CStopMeasurement_working;

    CStopMeasurement_working m_working;
    CStopMeasurement_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
