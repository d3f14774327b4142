/*
 * Walks the patterns, segments and stitches of a design and feeds the same moves to two
 * generators, of which one also gets colour changes. A move is not written when it is read: it is
 * held as pending until a later stitch sends it out, so that joined moves and the step into the
 * next segment can be added first. After the walk come the securing figure, if wanted, and the end
 * marks. The mode and the colour changes met on the way then decide which design is stored.
 */
#include "USP/CExpExport.h"

#include "USP/ISwcExpGenerator.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace USP {

namespace {

constexpr std::int32_t kConnectingPattern = 44;

struct SStroke {
    std::int32_t dx;
    std::int32_t dy;
};

// The three strokes of the securing figure by the direction of the last
// long stroke, in sectors of 45 degrees starting at 337.5.
constexpr SStroke kSecuringStrokes[8][3] = {
    {{-300, 300}, {600, 0}, {-300, -300}}, {{-300, 0}, {300, 300}, {0, -300}},   {{-300, -300}, {0, 600}, {300, -300}},
    {{0, -300}, {-300, 300}, {300, 0}},    {{300, -300}, {-600, 0}, {300, 300}}, {{300, 0}, {-300, -300}, {0, 300}},
    {{300, 300}, {0, -600}, {-300, 300}},  {{0, 300}, {300, -300}, {-300, 0}},
};

}  // namespace

std::string CExpExport::safeName(const std::string& title)
{
    std::string name = title;
    for (char& c : name) {
        // The character functions are defined for unsigned char values only, so a negative char
        // must be converted first. The test works byte by byte: in the "C" locale a letter of two
        // UTF-8 bytes becomes two underscores.
        const auto byte = static_cast<unsigned char>(c);
        if (!(std::isalnum(byte) != 0 || c == ' ' || c == '-' || c == '_')) {
            c = '_';
        }
    }
    return name;
}

// Both generators get the same calls, which keeps the two designs in step. A move that may not be
// a stitch goes out as a jump with a stitch of length zero at its end.
void CExpExport::emit(std::int32_t dx, std::int32_t dy, bool asStitch)
{
    if (asStitch) {
        myMultiColour.appendStitch(dx, dy);
        myMonochrome.appendStitch(dx, dy);
        return;
    }
    myMultiColour.appendJump(dx, dy);
    myMonochrome.appendJump(dx, dy);
    myMultiColour.appendStitch(0, 0);
    myMonochrome.appendStitch(0, 0);
}

void CExpExport::run(const SExpExportSettings& settings, const SExpDesign& design)
{
    myMonochrome.clear();
    myMultiColour.clear();
    myHasColourChanges = false;
    myLastStrokeX = 0;
    myLastStrokeY = 0;

    const std::vector<SExpPattern>& patterns = design.patterns;
    const auto patternCount = static_cast<std::int32_t>(patterns.size());
    // A repeat count of zero or less still gives one pass.
    const std::int32_t passes = std::max(1, settings.combinationRepeats);
    const std::int32_t patternPasses = std::max(1, settings.patternRepeats);

    std::int32_t pendingX = 0;
    std::int32_t pendingY = 0;
    bool firstOfDesign = true;
    bool colourChangePending = false;
    bool previousConnecting = false;
    for (std::int32_t pass = 0; pass < passes; ++pass) {
        const bool lastPass = pass == passes - 1;
        for (std::int32_t i = 0; i < patternCount; ++i) {
            const SExpPattern& pattern = patterns[static_cast<std::size_t>(i)];
            const bool connecting = pattern.type == kConnectingPattern;
            // A trailing connecting pattern leads nowhere at the very end.
            if (lastPass && i == patternCount - 1 && connecting) {
                break;
            }
            const std::vector<SExpSegment>& segments = pattern.segments;
            const auto segmentCount = static_cast<std::int32_t>(segments.size());
            for (std::int32_t p = 0; p < patternPasses; ++p) {
                for (std::int32_t j = 0; j < segmentCount; ++j) {
                    const SExpSegment& segment = segments[static_cast<std::size_t>(j)];
                    // With pattern repeats, the last segment's drops count in the last pass only.
                    const bool dropZone = (i == 0 && j == 0 && p == 0) ||
                                          (i == patternCount - 1 && j == segmentCount - 1 && p == patternPasses - 1);
                    const std::int32_t segmentPasses = std::max(1, segment.repeatCount);
                    for (std::int32_t r = 0; r < segmentPasses; ++r) {
                        bool join = false;
                        bool firstStitch = true;
                        for (const SExpStitch& stitch : segment.stitches) {
                            if (firstStitch) {
                                firstStitch = false;
                                previousConnecting = connecting;
                                // The first stitch of the design only sets the starting point, so
                                // its own move is thrown away.
                                if (firstOfDesign) {
                                    firstOfDesign = false;
                                    pendingX = 0;
                                    pendingY = 0;
                                } else {
                                    // The first stitch of each later segment pass is added to the
                                    // move still held. With (100, 0) held and a first stitch of
                                    // (50, 20), the next stitch sends out (150, 20).
                                    pendingX += stitch.dx;
                                    pendingY += stitch.dy;
                                }
                                continue;
                            }
                            if (!join) {
                                // Both parts must be within the limit: 12700 still goes out as a
                                // stitch, 12701 as a jump. Moves of a connecting pattern go out as
                                // jumps whatever their length.
                                const bool inRange =
                                    std::abs(pendingX) <= kLargestStitch && std::abs(pendingY) <= kLargestStitch;
                                emit(pendingX, pendingY, !previousConnecting && inRange);
                                previousConnecting = connecting;
                                // The change is written after the move that leads to the new
                                // segment, so that move still has the old colour. A change left
                                // pending after the last segment is never written and does not
                                // count as a colour change.
                                if (colourChangePending) {
                                    myMultiColour.appendColorChange();
                                    colourChangePending = false;
                                    myHasColourChanges = true;
                                }
                            }
                            // One part of 300 or more is enough. The last such move gives the
                            // direction of the securing figure.
                            if (std::abs(pendingX) >= kLongStroke || std::abs(pendingY) >= kLongStroke) {
                                myLastStrokeX = pendingX;
                                myLastStrokeY = pendingY;
                            }
                            if (dropZone && stitch.drop) {
                                pendingX = 0;
                                pendingY = 0;
                            } else {
                                // A joined move grows instead of going out. If (100, 0) has join
                                // set and (200, 0) follows without it, nothing is sent between
                                // them and the stitch after that sends out (300, 0).
                                pendingX = join ? pendingX + stitch.dx : stitch.dx;
                                pendingY = join ? pendingY + stitch.dy : stitch.dy;
                                join = stitch.join;
                            }
                        }
                    }
                    // Set after all repeats of the segment, so these repeats share one colour,
                    // while a repeat of the whole pattern changes colour again.
                    colourChangePending = true;
                }
            }
        }
    }
    if (settings.securing) {
        addSecuringFigure();
    }
    myMultiColour.appendEnd();
    myMonochrome.appendEnd();
    write(settings, design.title);
}

void CExpExport::addSecuringFigure()
{
    // Recorded strokes have a part of at least 300, so this holds only when none was recorded and
    // both values are still zero.
    if (std::abs(myLastStrokeX) < kMinimalSecuringStroke && std::abs(myLastStrokeY) < kMinimalSecuringStroke) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault,
                    "No securing stitches in the export: no minimal stroke of 250 micrometres");
        return;
    }
    // The angle runs from 0 to 360 degrees, with 0 for a stroke towards negative y. A last stroke
    // of (400, 0) gives 90, and (90 + 22.5) / 45 is 2.5, so sector 2. From 337.5 degrees on the
    // quotient reaches 8, which the remainder brings back to sector 0.
    const double angle =
        std::atan2(-static_cast<double>(myLastStrokeX), static_cast<double>(myLastStrokeY)) * 180.0 / std::numbers::pi +
        180.0;
    const auto sector = static_cast<std::size_t>(static_cast<std::int32_t>(std::floor((angle + 22.5) / 45.0)) % 8);
    // The three strokes of each row add up to zero, so the figure ends where it began.
    for (ISwcExpGenerator* generator : {&myMultiColour, &myMonochrome}) {
        for (const SStroke& stroke : kSecuringStrokes[sector]) {
            generator->appendStitch(stroke.dx, stroke.dy);
        }
        generator->appendStitch(0, 0);
    }
}

void CExpExport::write(const SExpExportSettings& settings, const std::string& title)
{
    const std::string safeTitle = safeName(title);
    const auto named = [&](const char* generic) {
        return settings.useDedicatedName ? safeTitle + "_" + generic : std::string(generic);
    };
    switch (settings.mode) {
    case 1: {
        std::string name = kMonochromeName;
        if (settings.useDedicatedName) {
            // This name leaves out the first two characters of the title: "01Rose" gives
            // "Rose.exp". A title of two characters or fewer has nothing left after that and is
            // doubled instead, "AB" to "AB_AB.exp".
            name = safeTitle.size() > 2 ? safeTitle.substr(2) : safeTitle + "_" + safeTitle;
        }
        myMonochrome.storeDesign(name + ".exp");
        break;
    }
    case 2:
        if (myHasColourChanges) {
            myMultiColour.storeDesign(named(kMultiColourName) + ".exp");
        } else {
            myMonochrome.storeDesign(named(kMonochromeName) + ".exp");
        }
        break;
    case 3:
        if (myHasColourChanges) {
            myMultiColour.storeDesign(named(kMultiColourName) + ".exp");
        }
        myMonochrome.storeDesign(named(kMonochromeName) + ".exp");
        break;
    default:
        break;
    }
}

}  // namespace USP
