// The one owner of the sewing motion's logical axes: creates one axis of each class and hands them out by role.
#pragma once

#include <memory>
#include <vector>

namespace SWC {

class CSwcAxisFabricFeedX;
class CSwcAxisFabricFeedY;
class CSwcAxisNeedleBarClutch;
class CSwcAxisNeedlePositionX;
class CSwcAxisNeedlePositionY;
class CSwcAxisPresserFootPressure;
class CSwcAxisThreadTension;
class CSwcAxisUpperFeedY;
class CSwcAxisZRG;
class CSwcLogicalAxis;

// Made on first use on the sewing controller's thread, which every axis
// operation runs on. Every sewing controller holds it while it lives
// (`hold`, `release`): the last holder to go destroys it, so one controller
// never takes the axes from another. One still there when the program ends
// is left (its senders must not outlive the OS services). Each axis is
// named after its class. The regular roles are assigned at construction.
// This holder is the small part of the controller's axis server that the
// sewing motion needs: the axes, their roles and the one flag set on all.
class CSwcAxisServer {
public:
    static CSwcAxisServer& getInstance();
    // Null before the first `getInstance` and after `destroyInstance`.
    static CSwcAxisServer* findInstance();
    // Destroys the server whoever holds it (tests start from fresh axes).
    static void destroyInstance();
    // One holder more; the server itself is still made on first use.
    static void hold();
    // One holder less; the last one destroys the server.
    static void release();

    CSwcAxisServer(const CSwcAxisServer&) = delete;
    CSwcAxisServer& operator=(const CSwcAxisServer&) = delete;
    ~CSwcAxisServer();

    // Needle X and Y to the absolute roles, fabric feed X and Y to the
    // relative ones, the clutch to its role; the fabric-feed X axis gets an
    // empty range (sent at once). True when a relative-Y axis was assigned.
    bool assignRegularRoles();
    // As the regular roles, but the stitch regulator takes the relative-Y
    // role and the relative-X role stays (its axis gets the empty range twice).
    bool assignZRGRoles();
    void setNotifyDifferentMaxTraversingRangeOnly(bool aValue);
    // One Info line on "SWC" per axis: "<name>: available" or the name with
    // its availability text.
    void traceAvailability() const;

    CSwcLogicalAxis* getDefaultAxis() const { return myDefaultAxis; }
    CSwcAxisNeedlePositionX* getNeedlePositionX() const { return myNeedlePositionX; }
    CSwcAxisNeedlePositionY* getNeedlePositionY() const { return myNeedlePositionY; }
    CSwcAxisFabricFeedX* getFabricFeedX() const { return myFabricFeedX; }
    CSwcAxisFabricFeedY* getFabricFeedY() const { return myFabricFeedY; }
    CSwcAxisZRG* getZRG() const { return myZRG; }
    CSwcAxisNeedleBarClutch* getNeedleBarClutch() const { return myNeedleBarClutch; }
    CSwcAxisThreadTension* getThreadTension() const { return myThreadTension; }
    CSwcAxisPresserFootPressure* getPresserFootPressure() const { return myPresserFootPressure; }
    CSwcAxisUpperFeedY* getUpperFeedY() const { return myUpperFeedY; }

    // The roles; never null once the server exists (the default axis stands in).
    CSwcLogicalAxis* getAbsoluteX() const { return myAbsoluteX; }
    CSwcLogicalAxis* getAbsoluteY() const { return myAbsoluteY; }
    CSwcLogicalAxis* getRelativeX() const { return myRelativeX; }
    CSwcLogicalAxis* getRelativeY() const { return myRelativeY; }
    CSwcLogicalAxis* getNeedleBarClutchRole() const { return myNeedleBarClutchRole; }

private:
    CSwcAxisServer();

    template <typename Axis> Axis* add(const char* name);
    // The empty range (0, 0, 0) on the relative-X axis, sent at once.
    void resetRelativeX();

    std::vector<std::unique_ptr<CSwcLogicalAxis>> myAxes;
    CSwcLogicalAxis* myDefaultAxis{nullptr};
    CSwcAxisNeedlePositionX* myNeedlePositionX{nullptr};
    CSwcAxisNeedlePositionY* myNeedlePositionY{nullptr};
    CSwcAxisFabricFeedX* myFabricFeedX{nullptr};
    CSwcAxisFabricFeedY* myFabricFeedY{nullptr};
    CSwcAxisZRG* myZRG{nullptr};
    CSwcAxisNeedleBarClutch* myNeedleBarClutch{nullptr};
    CSwcAxisThreadTension* myThreadTension{nullptr};
    CSwcAxisPresserFootPressure* myPresserFootPressure{nullptr};
    CSwcAxisUpperFeedY* myUpperFeedY{nullptr};
    CSwcLogicalAxis* myAbsoluteX{nullptr};
    CSwcLogicalAxis* myAbsoluteY{nullptr};
    CSwcLogicalAxis* myRelativeX{nullptr};
    CSwcLogicalAxis* myRelativeY{nullptr};
    CSwcLogicalAxis* myNeedleBarClutchRole{nullptr};
};

}  // namespace SWC
