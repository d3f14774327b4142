// The per-stitch command handed to the sewing controller, from the paged pool of its size.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace USP {

// Made only through `create`, counted through `addRef` and `release`
// (`USPI::RcUspDualLayeredCommandPtr`); the last release gives the block back
// to the pool. The count is a plain 16-bit counter: one thread at a time.
class CUspDualLayeredCommand : public USPI::IUspDualLayeredCommand {
public:
    // A feed beyond this many millimetres in either direction is refused at construction.
    static constexpr double kMaxFabricFeed = 1000.0;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // A counted command with these values. A feed beyond `kMaxFabricFeed`
    // becomes 0.0 with a Warning line; a kind of 0 or less is an Error line
    // and the assertion, and the command is made all the same. Null only when
    // no memory is left.
    static USPI::RcUspDualLayeredCommandPtr create(std::int32_t type, double needlePositionX, double relativeNeedleX,
                                                   double fabricFeedY, double fabricFeedX, double orientationAngle,
                                                   bool concatenationStitch);

    CUspDualLayeredCommand(const CUspDualLayeredCommand&) = delete;
    CUspDualLayeredCommand& operator=(const CUspDualLayeredCommand&) = delete;
    // Destroying a command that is still referenced asserts.
    ~CUspDualLayeredCommand() override;

    void addRef() override;
    // Kind, angle, concatenation and paired flags, needle position and its
    // adjusted copy, thread tension, feeds, break, fading, null stitch and
    // relative X; stitch-in-stitch and more split parts start false, the
    // limit checks are not applied again.
    USPI::RcUspDualLayeredCommandPtr clone() const override;
    double getAbsoluteX() const override { return myNeedlePositionX; }
    double getAngle() const override { return myOrientationAngle; }
    std::int32_t getBreakAtEnd() const override { return myBreakAtEndMode; }
    double getFabricFeedX() const override { return myFabricFeedX; }
    double getFabricFeedY() const override { return myFabricFeedY; }
    float getFirstReservedValue() const override { return myReservedValue1; }
    float getSecondReservedValue() const override { return myReservedValue2; }
    bool getIsFading() const override { return myFadeBeforeBreak; }
    bool getIsConcatenationStitch() const override { return myConcatenationStitch; }
    bool getIsStitchInStitch() const override { return myStitchInStitch; }
    bool getHasMoreSplitParts() const override { return myPartialFeed; }
    bool getIsNullStitch() const override { return myNullStitch; }
    double getEndValue() const override { return myEndValue; }
    float getThreadTension() const override { return myThreadTension; }
    std::int32_t getCommandType() const override { return myCommandType; }
    double getAbsoluteXStroke() const override { return myRelativeNeedleX; }
    void release() override;
    void setAbsoluteX(double value) override { myNeedlePositionX = value; }
    void setAngle(double value) override { myOrientationAngle = value; }
    void setBreakAtEnd(std::int32_t value) override { myBreakAtEndMode = value; }
    void setFabricFeedX(double value) override { myFabricFeedX = value; }
    void setFabricFeedY(double value) override { myFabricFeedY = value; }
    void setIsFading(bool value) override { myFadeBeforeBreak = value; }
    void setIsStitchInStitch(bool value) override { myStitchInStitch = value; }
    void setHasMoreSplitParts(bool value) override { myPartialFeed = value; }
    void setIsNullStitch(bool value) override { myNullStitch = value; }
    void setEndValue(double value) override { myEndValue = value; }
    void setThreadTension(float value) override { myThreadTension = value; }
    void setCommandType(std::int32_t value) override { myCommandType = value; }
    void setAbsoluteXStroke(double value) override { myRelativeNeedleX = value; }
    bool isPaired() const override { return myPaired; }
    void setPaired(bool value) override { myPaired = value; }
    double getAdjustedNeedlePositionX() const override { return myAdjustedNeedlePositionX; }
    void setAdjustedNeedlePositionX(double value) override { myAdjustedNeedlePositionX = value; }

    std::uint16_t getReferenceCount() const { return myReferenceCount; }
    // Commands alive in the process.
    static std::int32_t getLiveCount() { return s_liveCount.load(std::memory_order_relaxed); }

private:
    CUspDualLayeredCommand(std::int32_t type, double needlePositionX, double relativeNeedleX, double fabricFeedY,
                           double fabricFeedX, double orientationAngle, bool concatenationStitch);
    // Through the source's interface.
    explicit CUspDualLayeredCommand(const USPI::IUspDualLayeredCommand& source);

    double myNeedlePositionX{0.0};
    double myOrientationAngle{0.0};
    std::int32_t myBreakAtEndMode{0};
    double myFabricFeedX{0.0};
    double myFabricFeedY{0.0};
    float myReservedValue1{0.0F};
    float myReservedValue2{0.0F};
    bool myFadeBeforeBreak{false};
    bool myConcatenationStitch{false};
    bool myStitchInStitch{false};
    bool myPartialFeed{false};
    bool myPaired{false};
    bool myNullStitch{false};
    double myAdjustedNeedlePositionX{0.0};
    double myEndValue{0.0};
    float myThreadTension{-1.0F};
    std::int32_t myCommandType{0};
    double myRelativeNeedleX{0.0};
    std::uint16_t myReferenceCount{0};

    static std::atomic<std::int32_t> s_liveCount;
};

}  // namespace USP
