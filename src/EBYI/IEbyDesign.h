// The module design data: the design being stitched as the module consumes it, with its look-ahead queue of items.
#pragma once

#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <string>

namespace EBYI {

class IEbyDesign {
public:
    // The read face of one queued item: one module move or one special
    // action of the design. Positions and offsets in tenths of a millimetre.
    class IDriveSpeedItem {
    public:
        virtual ~IDriveSpeedItem() = default;

        virtual std::int32_t getAuxValue1() const = 0;
        virtual std::int32_t getAuxValue2() const = 0;
        // The move from the previous position.
        virtual std::int32_t getOffsetX() const = 0;
        virtual std::int32_t getOffsetY() const = 0;
        // Main-drive revolutions per minute.
        virtual std::int32_t getSpeedBound() const = 0;
        virtual std::int32_t getSpeed() const = 0;
        virtual double getReleaseAngle() const = 0;
        virtual double getRelease() const { return 0.0; }
        // A running number.
        virtual std::int32_t getId() const = 0;
        virtual std::int32_t getPositionX() const = 0;
        virtual std::int32_t getPositionY() const = 0;
        virtual std::int32_t getRampSetId() const { return 0; }
        virtual std::uint32_t getStitchIndex() const = 0;
        virtual std::int32_t getStitchLength() const = 0;
        virtual std::string getText() const = 0;
        // The item kind, which the scripts read as the stop reason.
        virtual std::int32_t getKind() const = 0;
        virtual double getThreadUsage() const { return 0.0; }
        // Milliseconds.
        virtual std::int32_t getMoveDuration() const { return 0; }
        virtual double getMoveTime() const { return 0.0; }
        virtual double getThreadTension() const = 0;
        virtual bool getUseExtMoveCmd() const { return false; }
        virtual void setRelease(double /*release*/) {}
    };

    virtual ~IEbyDesign() = default;

    // Recomputes the drive speeds of the queued items.
    virtual void updateBuffer() {}
    // The initialise step; it ends when the token is released.
    virtual void initialize(SYMI::CTokenRef token) = 0;
    virtual void prepareTermination(SYMI::CTokenRef token) = 0;
    virtual bool doReadConfiguration() = 0;
    virtual bool doResolveRelations() = 0;
    // Deletes every queued item.
    virtual void emptyBuffer() {}
    // Null at or past the end of the queue.
    virtual IDriveSpeedItem* getBufferItem(std::uint32_t index) = 0;
    // Null when the queue is empty.
    virtual IDriveSpeedItem* getFirstBufferItem() = 0;
    // 0 without stitch data.
    virtual std::int32_t getCurrentLayerIndex() = 0;
    // Minutes.
    virtual std::int32_t getRemainingLayerTime() = 0;
    // 0: no design is loaded.
    virtual std::int32_t getStitchCount() = 0;
    virtual std::int32_t getCurrentStitchIndex() = 0;
    // 0 at or past the end.
    virtual std::int32_t getStitchX(std::int32_t index) = 0;
    virtual std::int32_t getStitchY(std::int32_t index) = 0;
    // Minutes.
    virtual std::int32_t getRemainingDesignTime() = 0;
    // Starts the queue at the current stitch index and fills it.
    virtual void loadBuffer() {}
    // Advances the queue.
    virtual void processBuffer() {}

    // Replaces the installed design (no check); answers the one it held,
    // which the caller deletes.
    static IEbyDesign* setInstance(IEbyDesign* design);
    static IEbyDesign* getInstance();
};

}  // namespace EBYI
