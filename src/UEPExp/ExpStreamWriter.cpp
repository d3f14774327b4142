#include "UEPExp/ExpStreamWriter.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/IStitchIterator.h"
#include "BTI/NumericHelpers.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace UEPExp {

namespace {

constexpr std::uint8_t kEscape = 0x80;
constexpr std::int32_t kLargestStep = 127;

float whole(float value)
{
    BTI::roundToGridFloat(value, 0.0F);
    return value;
}

void put(std::vector<std::uint8_t>& out, std::initializer_list<std::int32_t> bytes)
{
    for (const std::int32_t byte : bytes) {
        out.push_back(static_cast<std::uint8_t>(byte & 0xFF));
    }
}

bool fail(const std::string& what)
{
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                "CCombinedDesign: cannot write the stream, " + what);
    return false;
}

// A long move carries dx and dy as (signed high byte) x 256 + (signed low byte).
constexpr std::uint8_t kLongMove = 0x82;
constexpr std::int64_t kLongMoveLow = -128 * 256 - 128;
constexpr std::int64_t kLongMoveHigh = 127 * 256 + 127;

bool fitsLongMove(std::int64_t dx, std::int64_t dy)
{
    return dx >= kLongMoveLow && dx <= kLongMoveHigh && dy >= kLongMoveLow && dy <= kLongMoveHigh;
}

void putLongMove(std::vector<std::uint8_t>& out, std::int64_t dx, std::int64_t dy)
{
    out.push_back(kEscape);
    out.push_back(kLongMove);
    for (const std::int64_t value : {dx, dy}) {
        const std::int64_t low = ((value + 128) & 0xFF) - 128;
        const std::int64_t high = (value - low) / 256;
        out.push_back(static_cast<std::uint8_t>(high & 0xFF));
        out.push_back(static_cast<std::uint8_t>(low & 0xFF));
    }
}

// Jump records of at most 127 per axis until (dx, dy) is covered.
void putJumps(std::vector<std::uint8_t>& out, std::int64_t dx, std::int64_t dy, std::uint8_t code)
{
    while (dx != 0 || dy != 0) {
        const std::int64_t sx = std::clamp<std::int64_t>(dx, -kLargestStep, kLargestStep);
        const std::int64_t sy = std::clamp<std::int64_t>(dy, -kLargestStep, kLargestStep);
        put(out, {kEscape, code, static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy)});
        dx -= sx;
        dy -= sy;
    }
}

bool isPlainRecordKind(std::int32_t kind)
{
    return kind == kKindStitch || kind == kKindTrim || kind == kKindStop;
}

// A stitch where the last record ended, and the trim after it when it is cut.
void putStitchInPlace(std::vector<std::uint8_t>& out, bool cut)
{
    put(out, {0x00, 0x00});
    if (cut) {
        put(out, {kEscape, kEscape, 0x07, 0x00});
    }
}

// A reader makes a design's start point a stitch exactly when the design's
// first record is a stitch record that moves; otherwise it is a jump. The
// records put here keep the start point's kind: before a moving stitch
// record a start jump gets a command record that does nothing; a start
// stitch that no moving stitch record follows is written as a stitch in
// place, which the reader adds after a start jump (so it adds a point:
// without `addPoints` the stitch is left to be read as the jump).
void putStart(std::vector<std::uint8_t>& out, const CStitchCoord& start, std::int32_t firstKind, float fx, float fy,
              bool addPoints, bool& afterJump)
{
    const bool movingStitch = isPlainRecordKind(firstKind) && (fx != 0.0F || fy != 0.0F);
    if (!start.isNeedlePointKind()) {
        if (movingStitch) {
            put(out, {kEscape, kEscape, 0x00, 0x00});
        }
        return;
    }
    if ((movingStitch && start.getKind() != kKindStop) || !addPoints) {
        return;
    }
    putStitchInPlace(out, start.getKind() == kKindStop);
    afterJump = false;
}

// `afterJump` tells, on return, whether the last point a reader makes of the
// design's records is a jump (its start point counts as one).
bool writeDesign(CDesign& design, std::vector<std::uint8_t>& out, bool keepEveryPoint, bool& afterJump)
{
    CStitchIterator walk(design.getFirstStopLayer());
    const CStitchCoord* start = design.getFirstStopLayer()->getFirstPoint();
    float fx = 0.0F;
    float fy = 0.0F;
    std::int32_t kind = 0;
    afterJump = true;
    // A jump after a jump: a long move when every point is to be kept.
    const auto putJump = [&](std::int32_t dx, std::int32_t dy) {
        if (keepEveryPoint && afterJump) {
            putLongMove(out, dx, dy);
        } else {
            put(out, {kEscape, 0x02, dx, dy});
        }
        afterJump = true;
    };
    bool first = true;
    while (walk.nextFloatDelta(fx, fy, kind)) {
        if (first) {
            putStart(out, *start, kind, fx, fy, !keepEveryPoint, afterJump);
            first = false;
        }
        if (kind == UEPI::kStepEnd) {
            break;
        }
        if (fx < -kLargestStep || fx > kLargestStep || fy < -kLargestStep || fy > kLargestStep) {
            return fail("a step is longer than a record");
        }
        const auto dx = static_cast<std::int32_t>(fx);
        const auto dy = static_cast<std::int32_t>(fy);
        switch (kind) {
        case kKindStitch:
        case kKindTrim:
            put(out, {dx, dy});
            afterJump = false;
            break;
        case kKindStop:
            // A stitch after which the thread is cut: the trim record follows it.
            put(out, {dx, dy, kEscape, kEscape, 0x07, 0x00});
            afterJump = false;
            break;
        case kKindJump:
        case kKindRunJump:
            putJump(dx, dy);
            break;
        case UEPI::kStepNextLayer: {
            put(out, {kEscape, 0x01, dx, dy});
            afterJump = true;
            // A colour change lands with a jump; a layer that starts with a
            // stitch gets it in place (a point more: not when every point is
            // to be kept).
            const UEPI::IStitchCoord* landing = walk.peekNext();
            if (!keepEveryPoint && landing != nullptr && landing->isNeedlePointKind()) {
                putStitchInPlace(out, landing->getKind() == kKindStop);
                afterJump = false;
            }
            break;
        }
        case kKindCommand:
            // The command record carries no move: a jump goes there first.
            if (dx != 0 || dy != 0) {
                putJump(dx, dy);
            }
            put(out, {kEscape, kEscape, 0x20, 0x00});
            afterJump = false;
            break;
        case kKindMode7:
            put(out, {kEscape, 0xA1, dx, dy});
            afterJump = false;
            break;
        case kKindMode8:
            put(out, {kEscape, 0xA0, dx, dy});
            afterJump = false;
            break;
        default:
            return fail("a point of kind " + std::to_string(kind) + " has no record");
        }
    }
    return true;
}

}  // namespace

bool writeExpStream(CDesignContainer* first, std::vector<std::uint8_t>& out, bool keepEveryPoint)
{
    const CDesignContainer* limit = first != nullptr ? first->getOwner() : nullptr;
    CDesign* previous = nullptr;
    bool afterJump = false;
    for (CDesign* design = first != nullptr ? first->getFirstDesign() : nullptr; design != nullptr;
         design = CDesignContainer::findNextDesign(design, limit)) {
        const CStopLayer* layer = design->getFirstStopLayer();
        const CStitchCoord* start = layer != nullptr ? layer->getFirstPoint() : nullptr;
        if (start == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            CStitchIterator walk(previous->getFirstStopLayer());
            const CStitchCoord* last = walk.findLastPoint();
            if (last == nullptr) {
                last = start;
            }
            const auto dx =
                static_cast<std::int64_t>(whole(start->getX())) - static_cast<std::int64_t>(whole(last->getX()));
            const auto dy =
                static_cast<std::int64_t>(whole(start->getY())) - static_cast<std::int64_t>(whole(last->getY()));
            if (keepEveryPoint && afterJump && fitsLongMove(dx, dy)) {
                // Dropped by the reader in place of the design's own last jump.
                putLongMove(out, dx, dy);
            } else {
                putJumps(out, dx, dy, 0x04);
            }
            put(out, {kEscape, 0x01, 0x00, 0x00, kEscape, kEscape, 0x07, 0x00});
        }
        if (!writeDesign(*design, out, keepEveryPoint, afterJump)) {
            return false;
        }
        previous = design;
    }
    if (keepEveryPoint && previous != nullptr && afterJump) {
        putLongMove(out, 0, 0);
    }
    put(out, {kEscape, 0x81});
    return true;
}

}  // namespace UEPExp
