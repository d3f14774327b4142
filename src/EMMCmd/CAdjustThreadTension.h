// Raises the machine's thread tension at the start of embroidery and restores it after some hoop movements or a drive stop.
#pragma once

#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYIncreaseThreadTensionOnEbyStart.h"
#include "EMMCmd/CAdjustThreadTensionStates.h"
#include "EMMCmd/IAdjustThreadTension.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "SERI/IComplexType.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace EMMStrategiesNG {

// Every request goes to `VXK_THREAD_TENSION` and is limited by "MaxOfs".
// Idle passes other tension requests on (`setTension`) when they differ
// from the last one; IncreaseThreadTension listens to the hoop status and
// the drive state until "ModificationCount" finished hoop movements or a
// drive stop, then requests the base tension again.
class CAdjustThreadTension : public OMReactive,
                             public EMMCmd::IAdjustThreadTension,
                             public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver,
                             public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kVxkThreadTensionId = 300;
    static constexpr const char* kClassName = "EMM_AdjustThreadTension";

    explicit CAdjustThreadTension(OMThread* thread = nullptr);
    ~CAdjustThreadTension() override;

    const char* getReactiveName() const override { return "CAdjustThreadTension"; }

    // Stored as "EMM_AdjustThreadTension" with "MaxOfs", "ModificationCount",
    // "ModificationFactor" and "ModifyOfsOnStart" (kept, not evaluated).
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Configuration ("MaxOfs", "ModificationCount", "ModificationFactor", "ModifyOfsOnStart").
    void setMaxOfs(double value) { m_maxOfs = value; }
    void setModificationCount(std::int32_t value) { m_modificationCount = value; }
    void setModificationFactor(double value) { m_modificationFactor = value; }
    void setModifyOfsOnStart(bool value) { m_modifyOfsOnStart = value; }
    double getMaxOfs() const { return m_maxOfs; }
    std::int32_t getModificationCount() const { return m_modificationCount; }
    double getModificationFactor() const { return m_modificationFactor; }
    bool getModifyOfsOnStart() const { return m_modifyOfsOnStart; }

    // Also the handling of `CMsgEBYIncreaseThreadTensionOnEbyStart`.
    void increaseTension();
    void start(SYMI::CTokenRef token) override;
    void setTension(double tension) override;

    void onMsgEBYIncreaseThreadTensionOnEbyStart(const EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart& message) override;

    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;

    // min("MaxOfs", current factor x base tension).
    double tension() const;

    // Actions of the states.
    void raise();
    void restore();
    void passOn(double value);
    void listen(bool on);

private:
    void request(double value);

    std::uint16_t m_objectId{0};
    double m_maxOfs{0.0};
    std::int32_t m_modificationCount{0};
    double m_modificationFactor{1.0};
    bool m_modifyOfsOnStart{false};
    double m_lastRequested{1.0};
    double m_factor{1.0};
    std::int32_t m_movements{0};

    CAdjustThreadTension_Idle m_idle;
    CAdjustThreadTension_IncreaseThreadTension m_increase;
};

}  // namespace EMMStrategiesNG
