// The dynamic thread tension: serves the tension parameter and shifts the tension stitch by stitch by the needle's lateral step and the speed.
#pragma once

#include "TTANG1/CDynamicTensionTable.h"
#include "TTANG1/IDynamicPattern.h"
#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace IOPI {
class IDigitalInput;
}

namespace TTANG1 {

class CDynamicFFX;
class CDynamicLMROffset;
class CDynamicNBCFFX;
class CDynamicNBCNPX;
class CDynamicSequenceCheck;
class CDynamicSnapshotClient;
class CDynamicSpeedFactor;
class CDynamicSpeedOffset;
class CDynamicTensionRow;
class CDynamicWorkingPoint;
class CStitchArrangementConfig;
class CTTAHandler;

// Made by the thread-tension manager on "TTA"; everything runs there. It
// serves the change requests of 300, 629, 630 and 632 from construction on:
// each applies the tension at once (with offset 0 while passive) and is
// broadcast. Active means `Enable` configured and 670 true: then the
// calculation runs when the shaft enters "TTA_DynamicCalculation" and the
// tension is set in "TTA_DynamicAdjustment", whose minimum time it keeps
// long enough for the largest change of the pattern about to be sewn.
class CDynamicThreadTension : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                              public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                              public SERI::IComplexType,
                              public SERI::IComplexTypeFactory,
                              public NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmReceiver,
                              public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                              public NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmReceiver,
                              public IDynamicPattern,
                              public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver {
public:
    static constexpr const char* kClassName = "CDynamicThreadTension";
    static constexpr const char* kCalculationWindow = "TTA_DynamicCalculation";
    static constexpr const char* kAdjustmentWindow = "TTA_DynamicAdjustment";
    static constexpr const char* kSpeedInputName = "diSpeed2";
    // mm to the integer positions of the calculation (1/1000 mm).
    static constexpr double kPositionScale = 1000.0;

    // Bits of 672 that switch parts of the calculation off.
    enum EDisableBit : std::uint32_t {
        kSameNeedlePositions = 1U << 0U,
        kNoLMRTerm = 1U << 1U,
        kNoFeedPart = 1U << 2U,
        kNoSpeedOffset = 1U << 3U,
        kNoSpeedFactor = 1U << 4U,
        kNoClutchCorrections = 1U << 5U,
        kNoWorkingPoint = 1U << 6U,
    };

    // `handler` may be null (nothing is moved then); it must outlive this.
    explicit CDynamicThreadTension(CTTAHandler* handler);
    ~CDynamicThreadTension() override;
    CDynamicThreadTension(const CDynamicThreadTension&) = delete;
    CDynamicThreadTension& operator=(const CDynamicThreadTension&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // "DynamicTensionRow" and "CStitchArrangementConfig"; null for others.
    SERI::IComplexType* create(const char* className) override;

    // Loads "CDynamicThreadTension" and takes it; always true.
    bool readConfiguration();
    // The part after loading: the slopes, the table, and with `Enable` the
    // windows, the fabric-feed term and the start vote.
    void takeConfiguration();

    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgNPXMoveToPositionMm(const NPXI::CMsgNPXMoveToPositionMm& message) override;
    void onMsgNPXSetMaxTraversingRangeMm(const NPXI::CMsgNPXSetMaxTraversingRangeMm& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& message) override;

    std::int32_t computeOffset(std::int32_t& time, double& offset, std::int32_t last, std::int32_t actual,
                               std::int32_t next, std::int32_t old) override;
    void setMinWindowTime(std::int32_t time) override;

    // The per-stitch calculation and the application of the tension.
    void calculate();
    void applyTension();
    bool isActive() const;

    bool isEnabled() const { return m_enable; }
    double getTensionOffset() const { return m_tensionOffset; }
    double getRequestedTension() const { return m_requestedTension; }
    double getArrangementFactor() const { return m_arrangementFactor; }
    std::int32_t getMinWindowTime() const { return m_minWindowTime; }
    std::int32_t getReferenceMinWindowTime() const { return m_referenceMinWindowTime; }
    std::uint32_t getDisableBits() const { return m_disableBits; }
    const CDynamicTensionTable& getTable() const { return m_table; }
    CDynamicFFX& getFFX() { return *m_ffx; }
    CDynamicSpeedFactor& getSpeedFactor() { return *m_speedFactor; }
    CDynamicSpeedOffset& getSpeedOffset() { return *m_speedOffset; }
    CDynamicWorkingPoint& getWorkingPoint() { return *m_workingPoint; }
    CDynamicLMROffset& getLMROffset() { return *m_lmrOffset; }
    CDynamicNBCFFX& getNBCFFX() { return *m_nbcFfx; }
    CDynamicNBCNPX& getNBCNPX() { return *m_nbcNpx; }
    CDynamicSequenceCheck& getSequenceCheck() { return *m_check; }

protected:
    // The arrangement that matches the directions of the positions (1/1000
    // mm) first and has a number; its `UseOffset` into `scale`. 0 for none.
    virtual std::int32_t findArrangement(double& scale, std::int32_t last, std::int32_t actual, std::int32_t next,
                                         std::int32_t old);
    // The scaled table offset of the positions' width difference into
    // `offset`; answers the arrangement's number.
    virtual std::int32_t getTableOffset(double& offset, std::int32_t last, std::int32_t actual, std::int32_t next,
                                        std::int32_t old);

private:
    bool isDisabled(EDisableBit bit) const { return (m_disableBits & bit) != 0; }
    double getSpeed() const;
    double getUseOffset(std::int32_t arrangement) const;
    // The table offset for `key` (mm), 0 without a row.
    double lookupOffset(double key) const;
    double getOffsetLimit() const;
    void sendAdjustmentMinTime(std::int32_t time);
    void onMaxStroke(double lower, double upper, double maxStroke);
    void publishTrace(const PARI::CParameterRef& held, double value);

    std::uint16_t m_objectId{1};
    CTTAHandler* m_handler{nullptr};

    // Configuration.
    bool m_enable{false};
    double m_maxOffset{0.0};
    double m_minOffset{0.0};
    std::unique_ptr<CDynamicFFX> m_ffx;
    std::unique_ptr<CDynamicSpeedOffset> m_speedOffset;
    std::unique_ptr<CDynamicSpeedFactor> m_speedFactor;
    std::unique_ptr<CDynamicWorkingPoint> m_workingPoint;
    std::unique_ptr<CDynamicLMROffset> m_lmrOffset;
    std::unique_ptr<CDynamicNBCFFX> m_nbcFfx;
    std::unique_ptr<CDynamicNBCNPX> m_nbcNpx;
    std::vector<std::unique_ptr<CDynamicTensionRow>> m_rows;
    std::vector<std::unique_ptr<CStitchArrangementConfig>> m_arrangements;
    CDynamicTensionTable m_table;

    // Needle positions (mm).
    double m_actual{0.0};
    double m_last{0.0};
    double m_next{0.0};
    double m_old{0.0};
    bool m_positionsValid{false};

    double m_requestedTension{0.0};
    double m_tensionOffset{0.0};
    double m_arrangementFactor{1.0};
    std::int32_t m_minWindowTime{0};
    std::int32_t m_referenceMinWindowTime{0};
    bool m_resetPending{false};
    std::uint32_t m_disableBits{0};
    bool m_trace{false};
    bool m_voting{false};

    IOPI::IDigitalInput* m_speedInput{nullptr};
    PARI::CParameterRef m_traceOffset;
    PARI::CParameterRef m_tracePattern;
    std::unique_ptr<CDynamicSequenceCheck> m_check;
    std::unique_ptr<CDynamicSnapshotClient> m_client;
};

}  // namespace TTANG1
