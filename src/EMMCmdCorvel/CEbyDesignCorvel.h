// The Corvel design data: each stitch's move time, release and drive speed, the stitching-time constants and the drive-speed configuration.
#pragma once

#include "EMMCmd/CEbyDesign.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace EMMStrategiesNG {
class CAdjustThreadTension;
}

namespace EMMCmdCorvel {

class CEfSignalUtilityCorvel;
class CSpeedStitchLengthCorvel;

// Stored as "EMM_DriveSpeedConfig": the six speed limits, then the signal
// utility, the drive-speed utility, the thread-tension adjustment and the
// thread-tension calculation (made by its class name). Runs on the
// embroidery thread, like its base.
class CEbyDesignCorvel : public EMMCmd::CEbyDesign, public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "EMM_DriveSpeedConfig";
    static constexpr double kDraftTimeFactor = 1.2;
    static constexpr double kNormalTimeFactor = 1.5;
    static constexpr double kColourChangeTime = 10.0;
    // The speed bound of looping and tacking stitches.
    static constexpr std::int32_t kLoopingSpeedBound = 350;

    // The thread-tension adjustment runs on `thread`.
    explicit CEbyDesignCorvel(OMThread* thread);
    ~CEbyDesignCorvel() override;

    // SERI::IComplexType
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // SERI::IComplexTypeFactory: "EMM_CalculateThreadTension" only.
    SERI::IComplexType* create(const char* className) override;

    // EBYI::IEbyDesign
    void updateBuffer() override {}
    void initialize(SYMI::CTokenRef token) override;
    void processBuffer() override;

    // The generation operations.
    double getStitchingTimeFactor() override;
    std::int32_t getGenerationValue() override { return 0; }
    double getStitchTime(std::int32_t dx, std::int32_t dy) override;
    double getDraftTimeRatio() override { return kNormalTimeFactor / kDraftTimeFactor; }
    double getColourChangeTime() override { return kColourChangeTime; }
    bool registerGenerationConfiguration() override;
    bool resolveGenerationRelations() override;
    void updateQueueSpeeds(EMMCmd::CDriveSpeedQueue& queue) override;
    void computeMoveParameters(EMMCmd::CDriveSpeedItem& item) override;

    // Null when the adjustment could not be made.
    EMMStrategiesNG::CAdjustThreadTension* getAdjustThreadTension() const { return m_adjustThreadTension; }
    bool isAdjustThreadTensionMade() const { return m_adjustThreadTension != nullptr; }
    const CSpeedStitchLengthCorvel& getSpeedStitchLength() const { return *m_speedStitchLength; }
    std::int32_t getMaxSpeedUpperLimit() const { return m_maxSpeedUpperLimit; }
    std::int32_t getMaxSpeedUpperLimitDraftMode() const { return m_maxSpeedUpperLimitDraftMode; }
    std::int32_t getMaxSpeedLowerLimit() const { return m_maxSpeedLowerLimit; }
    std::int32_t getMaxSpeedLowerLimitDraftMode() const { return m_maxSpeedLowerLimitDraftMode; }
    std::int32_t getRampSwitchPosX() const { return m_rampSwitchPosX; }
    std::int32_t getRampSwitchPosXDraftMode() const { return m_rampSwitchPosXDraftMode; }
    void setMaxSpeedUpperLimits(std::int32_t normal, std::int32_t draftMode)
    {
        m_maxSpeedUpperLimit = normal;
        m_maxSpeedUpperLimitDraftMode = draftMode;
    }
    std::int32_t getFirstItemSpeed() const { return m_firstItemSpeed; }
    std::int32_t getFirstItemBound() const { return m_firstItemBound; }

private:
    // The speed of the last queued item, or the lowest speed when the queue is empty.
    std::int32_t getCurrentDriveSpeed();

    // The stored configuration's object id.
    std::uint16_t m_objectId{1};
    std::int32_t m_maxSpeedLowerLimit{0};
    std::int32_t m_maxSpeedLowerLimitDraftMode{0};
    std::int32_t m_maxSpeedUpperLimit{0};
    std::int32_t m_maxSpeedUpperLimitDraftMode{0};
    std::int32_t m_rampSwitchPosX{0};
    std::int32_t m_rampSwitchPosXDraftMode{0};
    std::int32_t m_firstItemSpeed{0};
    std::int32_t m_firstItemBound{0};
    // Owned by the base (as its adjustment); kept here for the configuration.
    EMMStrategiesNG::CAdjustThreadTension* m_adjustThreadTension{nullptr};
    std::unique_ptr<CSpeedStitchLengthCorvel> m_speedStitchLength;
};

}  // namespace EMMCmdCorvel
