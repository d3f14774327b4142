// The Corvel hoop-type detection: scans the hoop's code with the Y home sensor, selects the hoop and drives the module back to the origin.
#pragma once

#include "EMMCmd/IGetEbyHoopType.h"
#include "EMMCmdCorvel/CGetHoopTypeCorvelStates.h"
#include "EMMCmdCorvel/CHoopDetectionBitPosition.h"
#include "EMMCmdCorvel/CEbyHoopPositionOffsets.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace EMMCmdCorvel {

class ICommandCB;

// Stored as "CGetHoopTypeCorvel" ("TimeoutMs", "Range", "Resolution",
// "DetectionPositions"), read once at construction. Each detection position
// gives one bit: set when the input is active anywhere in the window of
// "Range" around it, sampled every "Resolution" from the lower end; the scan
// of a window stops at the first active sample. A run ends by selecting the
// hoop of the code and moving to the origin; a move that does not arrive
// within "TimeoutMs" (above 0) ends it without a result.
//
// Made once by the module command creator; its events and its receiver run
// on the embroidery thread it is bound to.
class CGetHoopTypeCorvel : public OMReactive,
                           public EMMCmd::IGetEbyHoopType,
                           public SERI::IComplexType,
                           public SERI::IComplexTypeFactory,
                           public EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender,
                           public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver,
                           public EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategySender {
public:
    static constexpr const char* kClassName = "CGetHoopTypeCorvel";
    static constexpr const char* kSensorName = "diYHome";
    static constexpr std::int32_t kScanStrategy = 9;
    static constexpr std::int32_t kMoveStrategy = 0;
    static constexpr std::int32_t kBehaviorAtOnce = 2;

    // Bound to `thread` (the calling thread when null); loads its
    // configuration when `loadConfiguration` is set.
    explicit CGetHoopTypeCorvel(OMThread* thread, bool loadConfiguration = true);
    ~CGetHoopTypeCorvel() override;

    const char* getReactiveName() const override { return kClassName; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    SERI::IComplexType* create(const char* className) override;

    // EMMCmd::IGetEbyHoopType
    std::int32_t checkMove(std::int32_t /*x*/, std::int32_t /*y*/) override { return 1; }
    // Posts the start; only idle takes it.
    void startGetHoopType() override;

    // Sets or clears (null) the result callback.
    void setCallback(ICommandCB* callback) { m_callback.store(callback); }
    // Clears the callback when it is `callback`.
    void removeCallback(ICommandCB* callback);
    ICommandCB* getCallback() const { return m_callback.load(); }

    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message) override;

    // Configuration.
    void setTimeoutMs(std::int32_t value) { m_timeoutMs = value; }
    void setRange(double value) { m_range = value; }
    void setResolution(double value) { m_resolution = value; }
    void addDetectionPosition(std::int32_t bitNumber, double positionY);
    std::int32_t getTimeoutMs() const { return m_timeoutMs; }
    double getRange() const { return m_range; }
    double getResolution() const { return m_resolution; }
    std::size_t getDetectionPositionCount() const { return m_positions.size(); }
    std::int32_t getResultCode() const { return m_resultCode; }
    // For tests: the input read at each sample (none: the point of "diYHome").
    void setInput(IOPI::IDigitalInput* input) { m_input = input; }

    // Actions of the states.
    void beginRun();
    void endRun();
    void moveToDetection();
    void beginWindow() { m_scanOffset = -m_range / 2.0; }
    void moveToSample();
    // Reads the input for the current bit; true when the window goes on.
    bool sampleAndContinue();
    void nextPosition() { ++m_index; }
    bool hasMorePositions() const { return m_index < m_positions.size(); }
    void moveToOrigin();
    void publishResult();
    void reportTimeout();
    std::int32_t getMoveTimeoutMs() const { return m_timeoutMs; }

private:
    void sendMove(const PARI::CNullableValue<double>& x, double y);

    // The stored configuration's object id.
    std::uint16_t m_objectId{1};
    std::int32_t m_timeoutMs{0};
    double m_range{3.0};
    double m_resolution{0.5};
    std::vector<std::unique_ptr<CHoopDetectionBitPosition>> m_positions;

    IOPI::IDigitalInput* m_input{nullptr};
    std::int32_t m_resultCode{0};
    std::size_t m_index{0};
    std::int32_t m_bitNumber{0};
    double m_scanOffset{0.0};
    double m_targetX{0.0};
    double m_targetY{0.0};
    std::atomic<ICommandCB*> m_callback{nullptr};
    CEbyHoopPositionOffsets m_offsets;

    CGetHoopTypeCorvel_state_idle m_idle;
    CGetHoopTypeCorvel_state_running m_running;
    CGetHoopTypeCorvel_state_moveDetect m_moveDetect;
    CGetHoopTypeCorvel_state_moveToPos m_moveToPos;
    CGetHoopTypeCorvel_state_move m_move;
    CGetHoopTypeCorvel_state_wait m_wait;
    CGetHoopTypeCorvel_state_next m_next;
    CGetHoopTypeCorvel_state_moveStartPosition m_moveStartPosition;

    friend class CGetHoopTypeCorvel_state_idle;
    friend class CGetHoopTypeCorvel_state_running;
    friend class CGetHoopTypeCorvel_state_wait;
    friend class CGetHoopTypeCorvel_state_next;
    friend class CGetHoopTypeCorvel_state_moveToPos;
    friend class CGetHoopTypeCorvel_state_moveStartPosition;
};

}  // namespace EMMCmdCorvel
