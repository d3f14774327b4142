/*
 * Cuts the feed of a raw command into parts that fit the machine ranges, one part per call.
 * fitCommandInRanges clones the raw command, splitFeed runs each feed direction through
 * splitDirection, and the remainder adds up what has been handed out so far. The caller therefore
 * passes the same raw command again until the answer is true; changing to another one midway needs
 * clearRemainder first, or the old sums count against the new feed.
 */
#include "USP/CCommandSplitter.h"

#include "USP/CCommand.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>

namespace USP {

namespace {

// A feed closer to 0 than this is no feed.
constexpr double kZeroFeed = 0.01;
// How close the handed-out feed must come to the raw feed, across and along
// the seam.
constexpr double kToleranceX = 0.01;
constexpr double kToleranceY = 0.05;
// A fraction of a stitch above this takes one more part.
constexpr double kPartFraction = 0.001;
// A range limit closer to 0 than this splits nothing: the machine ranges come
// from the configuration, and a limit of 0 would ask for endless parts.
constexpr double kSmallestLimit = 0.001;

// The number of equal parts `feed` is handed out in against `limit` (both of
// the same sign).
double partsOf(double feed, double limit)
{
    // A feed of 2.5 against a limit of 1.08 has the ratio 2.31 and takes 3 parts; a ratio of
    // 2.0005 stays at 2.
    const double ratio = feed / limit;
    const double whole = std::floor(ratio);
    return whole + (ratio - whole > kPartFraction ? 1.0 : 0.0);
}

}  // namespace

void CCommandSplitter::initialize(double xMin, double xMax, double ffxMin, double ffxMax, double ffyMin, double ffyMax)
{
    myXMin = xMin;
    myXMax = xMax;
    myFfxMin = ffxMin;
    myFfxMax = ffxMax;
    myFfyMin = ffyMin;
    myFfyMax = ffyMax;
    // Later calls change the ranges only and keep the sums of a split in progress.
    if (!myIsInitialized || myFeedRemainder.isNull()) {
        myFeedRemainder = CCommand::create(CCommand::eSewDualLayered, 0.0, 0.0, 0.0, myXMin, myXMax, 0.0);
        myIsInitialized = true;
    }
}

void CCommandSplitter::clearRemainder()
{
    if (myFeedRemainder.isNull()) {
        return;
    }
    myFeedRemainder->setMyAbsoluteXStroke(0.0);
    myFeedRemainder->setMyFFX(0.0);
    myFeedRemainder->setMyFFY(0.0);
}

bool CCommandSplitter::splitDirection(double feed, double& handedOut, double& part, double min, double max,
                                      double tolerance, bool& within, bool& split)
{
    // Leaves `part` as the clone has it and counts as done, so the other direction alone decides
    // when the raw command is used up.
    if (std::fabs(feed) < kZeroFeed) {
        return true;
    }
    const bool positive = feed > 0.0;
    const double limit = positive ? max : min;
    const bool fits = positive ? feed <= limit : feed >= limit;
    // Judged on the whole raw feed, so every part of a split command counts as out of range, the
    // last one included.
    within = within && fits;
    const bool pending = positive ? handedOut <= feed - tolerance : handedOut >= feed + tolerance;
    // This direction finished in an earlier call while the other still has parts to go. With X 0.5
    // and Y 15 against 6, Y goes out as 5, 5, 5 and X as 0.5, 0, 0.
    if (!pending) {
        part = 0.0;
        return true;
    }
    double parts = 1.0;
    // A limit near 0 or of the wrong sign gives no usable number of parts: the feed then goes out
    // whole, with `within` already cleared.
    if (!fits && std::fabs(limit) >= kSmallestLimit && (limit > 0.0) == positive) {
        parts = partsOf(feed, limit);
        split = true;
    }
    part = feed / parts;
    handedOut += part;
    return positive ? handedOut > feed - tolerance : handedOut < feed + tolerance;
}

bool CCommandSplitter::splitFeed(CCommand& current, const CCommand& raw, bool& within)
{
    CCommand& remainder = *myFeedRemainder;
    bool split = false;

    double handedOutX = remainder.getMyFFX();
    double partX = current.getMyFFX();
    const bool doneX =
        splitDirection(raw.getMyFFX(), handedOutX, partX, myFfxMin, myFfxMax, kToleranceX, within, split);
    current.setMyFFX(partX);
    remainder.setMyFFX(handedOutX);

    double handedOutY = remainder.getMyFFY();
    double partY = current.getMyFFY();
    const bool doneY =
        splitDirection(raw.getMyFFY(), handedOutY, partY, myFfyMin, myFfyMax, kToleranceY, within, split);
    current.setMyFFY(partY);
    remainder.setMyFFY(handedOutY);

    if (split) {
        current.setMyIsStitchInStitch(true);
    }
    if (doneX && doneY) {
        current.setType(raw.getType());
        current.setMyHasMoreSplitParts(false);
        clearRemainder();
        return true;
    }
    current.setType(CCommand::eMoveDualLayered);
    current.setMyHasMoreSplitParts(true);
    // Only the last part keeps the raw command's X stroke and type.
    current.setMyAbsoluteXStroke(0.0);
    return false;
}

bool CCommandSplitter::fitCommandInRanges(RcCommandPtr& raw, RcCommandPtr& current)
{
    if (raw.isNull()) {
        return false;
    }
    if (myFeedRemainder.isNull()) {
        initialize(myXMin, myXMax, myFfxMin, myFfxMax, myFfyMin, myFfyMax);
    }
    current = raw->clone();
    if (current.isNull()) {
        return false;
    }
    bool within = true;
    const bool done = splitFeed(*current, *raw, within);
    if (done) {
        raw.reset();
    }
    myCommandPrevPrev = myCommandPrev;
    myCommandPrev = myCommandCurrent;
    // The history moves on with each part, also when it fits; a clone is stored so that the
    // caller's changes to `current` do not reach it.
    myCommandCurrent = within ? RcCommandPtr() : current->clone();
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kInfo)) {
        TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kInfo, TCSI::kProcessing)
            ->writeText(within ? "coord  fitCommandInRanges(...)   OFF-------"
                               : "coord  fitCommandInRanges(...)   ON--iiiiii");
    }
    return done;
}

}  // namespace USP
