// The embroidery module's hoop object: the hoop in use, its geometry, the position in the hoop, the hoop status and the attach/detach conditions.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace HGD {
class CHoop;
class CHoopMgr;
}  // namespace HGD

namespace EMMCmd {

// The hoop in use is the attached hoop, unless the last
// `CMsgEBYSelectedVirtualHoop` names the attached hoop's hardware id (or -1
// while none is attached): then it is the hoop manager's hoop of that
// message's object id (none when the manager has no such hoop). Every
// geometry answer is 0 (false) without a hoop in use.
//
// The module generation derives its own class, chooses the attached hoop and
// installs the object as the `IEbyHoop` instance. The operations are called
// from the embroidery thread and the script threads: the position and the
// attached hoop are atomic, the hoop manager locks itself and the hoops are
// read-only.
class CEbyHoop : public EBYI::IEbyHoop,
                 public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                 public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender {
public:
    static constexpr std::int32_t kAttachEmbroideryHoop = 14;
    static constexpr std::int32_t kDetachEmbroideryHoop = 18;
    static constexpr std::int32_t kPresserFootNameId = 350;
    static constexpr std::int32_t kStartRepositionDistance = 800;

    // Publishes item 18 as fulfilled, then item 14 as not fulfilled.
    // `hoopMgr` (not owned) may be null: then there is no hoop in use but
    // the attached one, and nothing inside any hoop.
    explicit CEbyHoop(HGD::CHoopMgr* hoopMgr);
    ~CEbyHoop() override;
    CEbyHoop(const CEbyHoop&) = delete;
    CEbyHoop& operator=(const CEbyHoop&) = delete;

    void clearHoopStatus() override;
    std::int32_t getPositionX() override { return m_positionX.load(); }
    std::int32_t getPositionY() override { return m_positionY.load(); }
    std::int32_t getBobbinChangeX() override;
    std::int32_t getBobbinChangeY() override;
    std::uint16_t getHoopObjectId() override;
    bool isPositionInHoop(std::uint16_t hoopId, std::int32_t x, std::int32_t y) override;
    bool isPositionInEffectiveHoop(std::int32_t x, std::int32_t y) override;
    bool isPositionInPlainHoop(std::int32_t x, std::int32_t y) override;
    // "HardwareId" of the attached hoop (not of a selected one), 0 without one.
    std::int32_t getHardwareId() override;
    std::int32_t getHoopCentreX() override;
    std::int32_t getHoopCentreY() override;
    std::int32_t getStartPointX() override;
    // With the hoop's "VerticalOffset".
    std::int32_t getStartPointY() override;
    std::int32_t getSizeY() override;
    bool isHoopDefined() override;
    std::int32_t getSizeX() override;
    // The id of the position of the "Grandor" hoop (of the empty presser
    // foot's set) that holds the point, 0 when none does.
    std::uint16_t getGrandorPart(std::int32_t x, std::int32_t y) override;
    // The offset from the position `currentHoopId` of the three-position
    // hoop to `targetHoopId`, by the hoops' names.
    std::int32_t getRelocationOffset(std::uint16_t targetHoopId, std::uint16_t currentHoopId) override;
    void sendHoopStatus(std::int32_t movingStatus) override;
    void setPositionX(std::int32_t x) override { m_positionX.store(x); }
    void setPositionY(std::int32_t y) override { m_positionY.store(y); }

    // The effective `VXK_PRESSER_FOOT_NAME` (350); empty when it or its text is missing.
    std::string getPresserFootName() const;
    // Publishes the attach/detach items for the hoop id of the hoop in use
    // (0 or 1: no hoop) when they say otherwise.
    void updateHoopConditions(std::uint16_t hoopId);

    // The hoop in use as described above, or null.
    HGD::CHoop* getHoopInUse() const;
    HGD::CHoop* getAttachedHoop() const { return m_attachedHoop.load(); }
    std::int32_t getRepositionDistance() const { return m_repositionDistance; }

protected:
    // The generation's choice; the hoop belongs to the hoop manager.
    void setAttachedHoopDefinition(HGD::CHoop* hoop) { m_attachedHoop.store(hoop); }
    HGD::CHoopMgr* getHoopMgr() const { return m_hoopMgr; }

private:
    HGD::CHoopMgr* m_hoopMgr{nullptr};
    std::atomic<std::int32_t> m_positionX{0};
    std::atomic<std::int32_t> m_positionY{0};
    std::int32_t m_repositionDistance{kStartRepositionDistance};
    std::atomic<HGD::CHoop*> m_attachedHoop{nullptr};
};

}  // namespace EMMCmd
