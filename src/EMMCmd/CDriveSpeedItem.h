// One look-ahead item of the module design data: the move to one stitch with its stop reason, drive speed and move timing.
#pragma once

#include "EBYI/IEbyDesign.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace EMMCmd {

// Items come from the fixed-block pool "CDriveSpeedItem" (32 blocks). A copy
// keeps every field, the serial number too.
class CDriveSpeedItem : public EBYI::IEbyDesign::IDriveSpeedItem {
public:
    MMU_POOLED_CLASS();

    // The item kinds, which the scripts read as the stop reason.
    enum EKind : std::int32_t {
        kEndOfLayer = 0,
        kEndOfDesign = 1,
        kManualCutStop = 2,
        kStitch = 3,
        kOutsideHoop = 5,
        kJump = 7,
        kTrim = 8,
        kAutoTrim = 9,
        kLooping = 10,
        kTacking = 11,
        kLongStitch = 12,
    };

    static constexpr std::int32_t kDefaultSpeed = 100;
    static constexpr double kDefaultThreadTension = 0.275;

    // Takes the next serial number.
    CDriveSpeedItem();
    CDriveSpeedItem(const CDriveSpeedItem& other) = default;
    CDriveSpeedItem& operator=(const CDriveSpeedItem& other) = default;
    ~CDriveSpeedItem() override = default;

    std::int32_t getAuxValue1() const override { return m_auxValue1; }
    std::int32_t getAuxValue2() const override { return m_auxValue2; }
    std::int32_t getOffsetX() const override { return m_offsetX; }
    std::int32_t getOffsetY() const override { return m_offsetY; }
    std::int32_t getSpeedBound() const override { return m_speedBound; }
    std::int32_t getSpeed() const override { return m_speed; }
    double getReleaseAngle() const override { return m_releaseAngle; }
    double getRelease() const override { return m_release; }
    std::int32_t getId() const override { return m_id; }
    std::int32_t getPositionX() const override { return m_positionX; }
    std::int32_t getPositionY() const override { return m_positionY; }
    std::int32_t getRampSetId() const override { return m_rampSetId; }
    std::uint32_t getStitchIndex() const override { return m_stitchIndex; }
    std::int32_t getStitchLength() const override { return m_stitchLength; }
    std::string getText() const override { return m_text; }
    std::int32_t getKind() const override { return m_kind; }
    double getThreadUsage() const override { return m_threadUsage; }
    std::int32_t getMoveDuration() const override { return m_moveDuration; }
    double getMoveTime() const override { return m_moveTime; }
    double getThreadTension() const override { return m_threadTension; }
    bool getUseExtMoveCmd() const override { return m_useExtMoveCmd; }
    void setRelease(double release) override { m_release = release; }

    void setAuxValue1(std::int32_t value) { m_auxValue1 = value; }
    void setAuxValue2(std::int32_t value) { m_auxValue2 = value; }
    // Each recomputes the stitch length.
    void setOffset(std::int32_t dx, std::int32_t dy);
    void setOffsetX(std::int32_t dx) { setOffset(dx, m_offsetY); }
    void setOffsetY(std::int32_t dy) { setOffset(m_offsetX, dy); }
    void setSpeedBound(std::int32_t value) { m_speedBound = value; }
    void setSpeed(std::int32_t value) { m_speed = value; }
    void setReleaseAngle(double value) { m_releaseAngle = value; }
    void setPosition(std::int32_t x, std::int32_t y)
    {
        m_positionX = x;
        m_positionY = y;
    }
    void setRampSetId(std::int32_t value) { m_rampSetId = value; }
    void setStitchIndex(std::uint32_t value) { m_stitchIndex = value; }
    void setStitchLength(std::int32_t value) { m_stitchLength = value; }
    void setText(std::string value) { m_text = std::move(value); }
    void setKind(std::int32_t value) { m_kind = value; }
    void setThreadUsage(double value) { m_threadUsage = value; }
    void setMoveDuration(std::int32_t value) { m_moveDuration = value; }
    void setMoveTime(double value) { m_moveTime = value; }
    void setThreadTension(double value) { m_threadTension = value; }
    void setUseExtMoveCmd(bool value) { m_useExtMoveCmd = value; }

    // round(sqrt(dx² + dy²)), as the truncation of the root plus 0.5.
    static std::int32_t computeStitchLength(std::int32_t dx, std::int32_t dy);
    // The next serial number a new item takes.
    static std::int32_t peekNextId();

private:
    std::int32_t m_auxValue1{0};
    std::int32_t m_auxValue2{0};
    std::int32_t m_offsetX{0};
    std::int32_t m_offsetY{0};
    std::int32_t m_speedBound{kDefaultSpeed};
    std::int32_t m_speed{kDefaultSpeed};
    double m_releaseAngle{0.0};
    double m_release{0.0};
    std::int32_t m_id{0};
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::int32_t m_rampSetId{0};
    std::uint32_t m_stitchIndex{0};
    std::int32_t m_stitchLength{0};
    std::string m_text;
    std::int32_t m_kind{kStitch};
    double m_threadUsage{0.0};
    std::int32_t m_moveDuration{0};
    double m_moveTime{0.0};
    double m_threadTension{kDefaultThreadTension};
    bool m_useExtMoveCmd{false};
};

// The look-ahead queue; front = the next stitch to be made. It owns its items.
using CDriveSpeedQueue = std::deque<std::unique_ptr<CDriveSpeedItem>>;

}  // namespace EMMCmd
