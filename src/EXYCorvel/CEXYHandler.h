// The XY positioning's worker: turns millimetre requests into window-released axis moves and publishes the hoop position.
#pragma once

#include "EXYCorvel/CEXYStepper.h"
#include "EXYCorvel/CNamedRampStrategy.h"
#include "EXYCorvel/CStrategyAssociation.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYSetReleaseAngle.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "EXYI/IMinMaxPosition.h"
#include "EXYI/IMovingTime.h"
#include "EXYI/IStepperStrategy.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "MMU/CGenericRcPtr.h"
#include "PARI/CNullableValue.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SYMI/CTokenRef.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace EXYCorvel {

// Lives on the "EXY" thread, where its receivers, the axes' runners and
// their callbacks run; the query faces are asked on other threads (the
// limits and names only read configuration; the traversing times are
// computed on unscaled copies of the strategies). A configuration that
// cannot serve (no association, resolution 0, a strategy name the
// strategies lack) is an Error line naming the cause, and the positioning
// stays passive: it moves nothing and answers no request.
class CEXYHandler : public EXYI::IMinMaxPosition,
                    public EXYI::IStepperStrategy,
                    public EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategyReceiver,
                    public EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmReceiver,
                    public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedSender,
                    public SERI::IComplexType,
                    public EXYI::CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateReceiver,
                    public EXYI::CMsgEXYSetReleaseAngle::CMsgEXYSetReleaseAngleReceiver,
                    public EXYI::IMovingTime,
                    public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                    public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "CEXYHandler";
    static constexpr const char* kReferenceWindow = "EXY_Enable";
    static constexpr std::int32_t kMinReleaseAngle = 50;
    static constexpr std::int32_t kMaxReleaseAngle = 200;
    static constexpr std::int32_t kReleaseAngleStep = 5;
    static constexpr std::int32_t kLastAngleKey = 999;
    static constexpr std::int32_t kBrushLaneKey = 1000;
    static constexpr double kMaxScaleFactor = 20.0;
    using WindowTable = std::map<std::int32_t, std::string>;
    using Associations = std::vector<std::unique_ptr<CStrategyAssociation>>;

    // On `thread`, which must be the constructing one.
    explicit CEXYHandler(OMThread* thread);
    ~CEXYHandler() override;
    CEXYHandler(const CEXYHandler&) = delete;
    CEXYHandler& operator=(const CEXYHandler&) = delete;

    const char* getClassName() const override { return kClassName; }
    // Reading replaces the associations held before.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // "CStrategyAssociation", else null.
    SERI::IComplexType* create(const char* className) override;

    // Loads the configuration through the persistence manager and checks it;
    // false (with an Error line) when the positioning cannot serve.
    bool readConfiguration();
    // The part after loading: checks what was read and resolves the strategies.
    bool takeConfiguration(bool loaded);
    // Window tables, window receiver, axes, default association, zero moves,
    // a first report; the token is released at the end.
    virtual void initialize(SYMI::CTokenRef token);
    virtual void start() {}

    double getMaxPositionX() override;
    double getMaxPositionY() override;
    double getMinPositionX() override;
    double getMinPositionY() override;
    double getPositionResolution() override;

    std::int32_t getStrategyIndex(const std::string& application) override;
    std::string getStrategyName(std::int32_t index) override;

    std::int32_t getPartialMovingTimeX(double part, double distance) override;
    std::int32_t getMovingTimeX(double distance) override;
    std::int32_t getPartialMovingTimeY(double part, double distance) override;
    std::int32_t getMovingTimeY(double distance) override;

    void onMsgEXYMoveToPositionMm(const EXYI::CMsgEXYMoveToPositionMm& message) override;
    void onMsgEXYStepperCalibrate(const EXYI::CMsgEXYStepperCalibrate& message) override;
    void onMsgEXYSetReleaseAngle(const EXYI::CMsgEXYSetReleaseAngle& message) override;
    void onMsgEXYStepperStrategy(const EXYI::CMsgEXYStepperStrategy& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    // Both axes' positions in millimetres (null stays null).
    void reportPosition();
    void selectReleaseWindow(std::int32_t angle);
    void selectStrategy(std::int32_t index);
    // The wrapper of the strategy `name`, made on first request; null when
    // the strategies hold no such name.
    CNamedRampStrategy* findStrategy(const std::string& name);

    // Millimetres to steps, rounded half away from zero and kept in 32 bits.
    std::int32_t toSteps(double millimetres) const;
    PARI::CNullableValue<double> toMillimetres(const PARI::CNullableValue<std::int32_t>& steps) const;

    OMThread* getThread() const { return m_thread; }
    CEXYStepper& getStepperX() { return m_stepperX; }
    CEXYStepper& getStepperY() { return m_stepperY; }
    bool isUsable() const { return m_usable; }
    std::int32_t getShaftPeriodUs() const { return m_shaftPeriodUs; }
    std::int32_t getReleaseAngle() const { return m_releaseAngle; }
    std::int32_t getSelectedWindowAngle() const { return m_selectedWindowAngle; }
    const WindowTable& getWindowTableX() const { return m_windowsX; }
    const WindowTable& getWindowTableY() const { return m_windowsY; }
    const Associations& getAssociations() const { return m_associations; }

    // The entry of `table` nearest to `angle` (a tie goes to the larger
    // key); end() for an empty table.
    static WindowTable::const_iterator findNearest(const WindowTable& table, std::int32_t angle);

private:
    bool checkConfiguration();
    void resolveStrategies();
    void buildWindowTables();
    std::int32_t releaseAngleFor(std::int32_t behavior) const;
    void applyAssociation(const CStrategyAssociation& association);
    std::uint64_t now() const;

    std::uint16_t m_objectId{1};
    OMThread* m_thread{nullptr};

    // Configuration.
    double m_stepperResolution{20.0};
    Associations m_associations;
    CEXYStepper m_stepperX;
    CEXYStepper m_stepperY;
    std::int32_t m_mechanicalReactionTimeUs{0};
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_strategies;
    // A copy of the strategies for the traversing times.
    MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> m_timingStrategies;

    // State.
    bool m_usable{false};
    bool m_initialized{false};
    std::int32_t m_releaseAngle{-1};
    std::int32_t m_shaftPeriodUs{0};
    std::uint64_t m_lastWindowExit{0};
    bool m_hasLastWindowExit{false};
    std::uint64_t m_lastPositionReport{0};
    bool m_hasLastPositionReport{false};
    std::int32_t m_selectedWindowAngle{-1};
    bool m_moveSent{false};
    WindowTable m_windowsX;
    WindowTable m_windowsY;
    std::map<std::string, std::unique_ptr<CNamedRampStrategy>> m_namedStrategies;
};

}  // namespace EXYCorvel
