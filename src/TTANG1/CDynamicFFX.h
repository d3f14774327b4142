// The fabric-feed X term of the dynamic tension: follows the sideways feed stitch by stitch so that the lateral positions include it.
#pragma once

#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"
#include "SERI/IComplexType.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>

namespace TTANG1 {

// Positions in mm relative to the current stitch (Actual is the origin, 0).
// Receives nothing until `attach`, and `attach` does nothing while no
// fabric-feed X device publishes its state: then the feed part stays 0.
class CDynamicFFX : public SERI::IComplexType,
                    public FFXI::CMsgFFXSetWorkFeedMm::CMsgFFXSetWorkFeedMmReceiver,
                    public FFXI::CMsgFFXSetMaxTraversingRangeMm::CMsgFFXSetMaxTraversingRangeMmReceiver,
                    public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    static constexpr const char* kClassName = "CDynamicFFX";
    static constexpr const char* kWindowName = "FFX_WorkMotion";

    CDynamicFFX();
    ~CDynamicFFX() override = default;
    CDynamicFFX(const CDynamicFFX&) = delete;
    CDynamicFFX& operator=(const CDynamicFFX&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    void attach();
    void detach();
    bool isAttached() const { return m_attached; }

    double getScaledActual() const { return m_actual * m_factor; }
    double getScaledLast() const { return m_last * m_factor; }
    double getScaledNext() const { return m_next * m_factor; }
    double getScaledOld() const { return m_old * m_factor; }
    double getScaledStroke() const { return m_stroke * m_factor; }
    double getFactor() const { return m_factor; }
    void setFactor(double factor) { m_factor = factor; }

    void onMsgFFXSetWorkFeedMm(const FFXI::CMsgFFXSetWorkFeedMm& message) override;
    void onMsgFFXSetMaxTraversingRangeMm(const FFXI::CMsgFFXSetMaxTraversingRangeMm& message) override;
    // "FFX_WorkMotion" entered: the positions move on by one stitch.
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

private:
    std::uint16_t m_objectId{1};
    double m_factor{0.0};
    double m_actual{0.0};
    double m_last{0.0};
    double m_next{0.0};
    double m_old{0.0};
    double m_pendingFeed{0.0};
    double m_stroke{0.0};
    bool m_attached{false};
};

}  // namespace TTANG1
