// The per-stitch command the processor hands to the sewing controller: the needle's layer and the fabric's layer of one stitch.
#pragma once

#include "PARI/CCountedRef.h"

#include <cstdint>

namespace USPI {

class IUspDualLayeredCommand;

// Holders count through the command's own `addRef` and `release`.
using RcUspDualLayeredCommandPtr = PARI::CCountedRef<IUspDualLayeredCommand>;

// The absolute layer (needle position across the seam, its stroke, thread
// tension, flags) is used while the needle is out of the fabric, the
// relative layer (fabric feeds, angle) while the fabric moves. Kinds: 10 a
// sewn stitch, 11 a move; the sewing motion uses further kinds. A command is
// used on one thread at a time; its count is plain.
class IUspDualLayeredCommand {
public:
    // Asserts instead of wrapping the count.
    virtual void addRef() = 0;
    // A counted copy from the pool.
    virtual RcUspDualLayeredCommandPtr clone() const = 0;
    // The needle position across the seam (mm).
    virtual double getAbsoluteX() const = 0;
    // The orientation angle of the stitch (degrees).
    virtual double getAngle() const = 0;
    virtual std::int32_t getBreakAtEnd() const = 0;
    virtual double getFabricFeedX() const = 0;
    virtual double getFabricFeedY() const = 0;
    // Never set by this system: 0.
    virtual float getFirstReservedValue() const = 0;
    virtual float getSecondReservedValue() const = 0;
    // Within the fading distance before a break.
    virtual bool getIsFading() const = 0;
    virtual bool getIsConcatenationStitch() const = 0;
    virtual bool getIsStitchInStitch() const = 0;
    // Further steps of a split feed follow.
    virtual bool getHasMoreSplitParts() const = 0;
    virtual bool getIsNullStitch() const = 0;
    virtual double getEndValue() const = 0;
    // -1.0 when not set.
    virtual float getThreadTension() const = 0;
    virtual std::int32_t getCommandType() const = 0;
    // The relative needle X: the change of the needle position against the stitch before.
    virtual double getAbsoluteXStroke() const = 0;
    // The last release gives the command back to its pool; a command without
    // references asserts.
    virtual void release() = 0;
    virtual void setAbsoluteX(double value) = 0;
    virtual void setAngle(double value) = 0;
    virtual void setBreakAtEnd(std::int32_t value) = 0;
    // No limit check.
    virtual void setFabricFeedX(double value) = 0;
    virtual void setFabricFeedY(double value) = 0;
    virtual void setIsFading(bool value) = 0;
    virtual void setIsStitchInStitch(bool value) = 0;
    virtual void setHasMoreSplitParts(bool value) = 0;
    virtual void setIsNullStitch(bool value) = 0;
    virtual void setEndValue(double value) = 0;
    virtual void setThreadTension(float value) = 0;
    virtual void setCommandType(std::int32_t value) = 0;
    virtual void setAbsoluteXStroke(double value) = 0;
    // The sew command's paired flag.
    virtual bool isPaired() const = 0;
    virtual void setPaired(bool value) = 0;
    // The needle position as the sewing controller adjusts it; starts as the needle position.
    virtual double getAdjustedNeedlePositionX() const = 0;
    virtual void setAdjustedNeedlePositionX(double value) = 0;

protected:
    // Deleted only by its last `release`.
    virtual ~IUspDualLayeredCommand() = default;
};

}  // namespace USPI
