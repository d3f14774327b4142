// Fits the raw commands of the walk into the machine's feed ranges: a feed larger than one stitch can make is handed out in equal parts over several commands.
#pragma once

#include "USP/RcCommandPtr.h"

namespace USP {

class CCommand;

// The splitter keeps the feed already handed out for the raw command being
// split (the remainder) and the last three commands it fitted out of range
// (the history the command update reads). A raw command whose feed fits is
// handed out whole; one that does not is handed out as n equal parts, each
// but the last an `eMoveDualLayered` with the partial-feed flag.
class CCommandSplitter {
public:
    CCommandSplitter() = default;

    // The ranges; the first call also makes the remainder.
    void initialize(double xMin, double xMax, double ffxMin, double ffxMax, double ffyMin, double ffyMax);
    // `current` becomes the next part of `raw`. True when it was the last
    // part: `raw` is then released (used up) and the remainder cleared.
    // Without `raw` nothing happens and the answer is false.
    bool fitCommandInRanges(RcCommandPtr& raw, RcCommandPtr& current);
    // Nothing of the current raw command has been handed out.
    void clearRemainder();

    // The history, newest first (null where nothing was fitted out of range).
    RcCommandPtr getMyCommandCurrent() const { return myCommandCurrent; }
    RcCommandPtr getMyCommandPrev() const { return myCommandPrev; }
    RcCommandPtr getMyCommandPrevPrev() const { return myCommandPrevPrev; }
    RcCommandPtr getMyFeedRemainder() const { return myFeedRemainder; }

    double getXMin() const { return myXMin; }
    double getXMax() const { return myXMax; }
    double getFfxMin() const { return myFfxMin; }
    double getFfxMax() const { return myFfxMax; }
    double getFfyMin() const { return myFfyMin; }
    double getFfyMax() const { return myFfyMax; }

private:
    // One direction of the feed: `feed` of the raw command, `handedOut` of
    // the remainder. Writes the part into `part` and answers whether this
    // direction is done; `within` is cleared when the feed is out of range.
    static bool splitDirection(double feed, double& handedOut, double& part, double min, double max, double tolerance,
                               bool& within, bool& split);
    // Splits `current`; answers whether the raw command is used up.
    bool splitFeed(CCommand& current, const CCommand& raw, bool& within);

    double myXMin{-4.5};
    double myXMax{4.5};
    RcCommandPtr myFeedRemainder;
    RcCommandPtr myCommandCurrent;
    RcCommandPtr myCommandPrev;
    RcCommandPtr myCommandPrevPrev;
    double myFfxMax{1.08};
    double myFfxMin{-1.08};
    double myFfyMax{6.0};
    double myFfyMin{-6.0};
    bool myIsInitialized{false};
};

}  // namespace USP
