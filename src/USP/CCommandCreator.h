// Turns the element the command walk stands on into its sewing commands.
#pragma once

#include "USP/RcCommandPtr.h"

#include <cstdint>

namespace USP {

class AElement;

// For now one command per element: the origin of the combination, a pattern
// or a segment (kinds 1 to 3), and for an action its step: the first action
// of a segment starts a skip run, the last one stops it, the others sew.
// Copies keep the state (a copied iterator goes on where its source was).
class CCommandCreator {
public:
    enum ERunMode : std::int32_t { eRunSewing = 0, eRunPreview = 1, eRunLookAhead = 2 };

    // Another element starts its commands afresh; the same one goes on.
    void setElement(AElement* element);
    // The next command of the current element; null when it has no more.
    RcCommandPtr getNext(bool update, std::int32_t arg);

    void setRunMode(ERunMode mode) { myRunMode = mode; }
    ERunMode getRunMode() const { return myRunMode; }
    void setRawUpdate(bool flag) { myRawUpdate = flag; }
    bool isRawUpdate() const { return myRawUpdate; }
    // Whether the creator runs commands of its own (securing stitches); the
    // stand-in has none.
    bool isRunning() const { return false; }
    // Whether securing commands are still to be inserted; the stand-in has
    // none.
    bool hasPendingSecuring() const { return false; }
    // The start and end angle of the concatenation stitch it made last.
    void getAngles(double& start, double& end) const
    {
        start = myStartAngle;
        end = myEndAngle;
    }
    // The command the command update recomputed for the position the creator
    // saved; it goes on from there.
    void setUpdatedCommand(const RcCommandPtr& command) { myUpdatedCommand = command; }
    RcCommandPtr getUpdatedCommand() const { return myUpdatedCommand; }
    // The segment of the element it makes commands for; null above segments.
    AElement* getCurrentSegment() const;
    void setXRange(double lower, double upper);
    void setCombinationMode(bool flag);
    void resetAccumulatedOffset() { myAccumulatedOffset = 0.0; }
    double getAccumulatedOffset() const { return myAccumulatedOffset; }

private:
    AElement* myElement{nullptr};
    bool myDelivered{true};
    ERunMode myRunMode{eRunSewing};
    bool myRawUpdate{false};
    bool myCombinationMode{false};
    double myLowerX{-10000.0};
    double myUpperX{10000.0};
    double myAccumulatedOffset{0.0};
    double myStartAngle{0.0};
    double myEndAngle{0.0};
    RcCommandPtr myUpdatedCommand;
};

}  // namespace USP
