// The hoop on the embroidery module: its geometry from the effective hoop description and its reported status.
#pragma once

#include <cstdint>

namespace EBYI {

// Positions and sizes in tenths of a millimetre; 0 when there is no hoop.
class IEbyHoop {
public:
    virtual ~IEbyHoop() = default;

    // Sends `CMsgEBYHoopStatus` with hoop type 0, moving status 1, position (0, 0).
    virtual void clearHoopStatus() = 0;
    virtual std::int32_t getPositionX() = 0;
    virtual std::int32_t getPositionY() = 0;
    // The hoop's "BobbinChange" point.
    virtual std::int32_t getBobbinChangeX() = 0;
    virtual std::int32_t getBobbinChangeY() = 0;
    // The hoop id (object id) of the effective hoop description.
    virtual std::uint16_t getHoopObjectId() = 0;
    virtual bool isPositionInHoop(std::uint16_t hoopId, std::int32_t x, std::int32_t y) = 0;
    virtual bool isPositionInEffectiveHoop(std::int32_t x, std::int32_t y) = 0;
    // Inside the hoop of the effective hoop's name that has no presser foot.
    virtual bool isPositionInPlainHoop(std::int32_t x, std::int32_t y) = 0;
    // "HardwareId" of the hoop in use, 0 when none.
    virtual std::int32_t getHardwareId() = 0;
    // The hoop's "HoopCentre" point.
    virtual std::int32_t getHoopCentreX() = 0;
    virtual std::int32_t getHoopCentreY() = 0;
    // The hoop's "StartPoint"; Y with its "VerticalOffset".
    virtual std::int32_t getStartPointX() = 0;
    virtual std::int32_t getStartPointY() = 0;
    virtual std::int32_t getSizeY() = 0;
    // There is an effective hoop and its name is not "Undef".
    virtual bool isHoopDefined() = 0;
    virtual std::int32_t getSizeX() = 0;
    // The hoop id of the part of the three-position hoop that holds the point, 0 when none.
    virtual std::uint16_t getGrandorPart(std::int32_t x, std::int32_t y) = 0;
    virtual std::int32_t getReserveX() { return 0; }
    virtual std::int32_t getReserveY() { return 0; }
    // A second entry of the hoop centre, kept in its place among the operations.
    virtual std::int32_t getHoopCentreSecondX() { return getHoopCentreX(); }
    virtual std::int32_t getHoopCentreSecondY() { return getHoopCentreY(); }
    // The distance to move when the hoop is re-positioned between the parts
    // of the three-position hoop: the target part first, the current second.
    virtual std::int32_t getRelocationOffset(std::uint16_t firstHoopId, std::uint16_t secondHoopId) = 0;
    // Sends `CMsgEBYHoopStatus` with the effective hoop's id, `movingStatus`
    // and the stored position offsets.
    virtual void sendHoopStatus(std::int32_t movingStatus) = 0;
    // Makes the detected hoop the hoop in use.
    virtual void applyDetectedHoopType(std::uint16_t /*hoopType*/) {}
    // Store the position offsets.
    virtual void setPositionX(std::int32_t x) = 0;
    virtual void setPositionY(std::int32_t y) = 0;

    // Asserts ("IEbyHoop" 69) when one is installed already or `instance` is
    // null; the first one stays.
    static void setInstance(IEbyHoop* instance);
    // The installed one, or null.
    static IEbyHoop* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace EBYI
