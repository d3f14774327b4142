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

bool writeDesign(CDesign& design, std::vector<std::uint8_t>& out)
{
    CStitchIterator walk(design.getFirstStopLayer());
    float fx = 0.0F;
    float fy = 0.0F;
    std::int32_t kind = 0;
    while (walk.nextFloatDelta(fx, fy, kind) && kind != UEPI::kStepEnd) {
        if (fx < -kLargestStep || fx > kLargestStep || fy < -kLargestStep || fy > kLargestStep) {
            return fail("a step is longer than a record");
        }
        const auto dx = static_cast<std::int32_t>(fx);
        const auto dy = static_cast<std::int32_t>(fy);
        switch (kind) {
        case kKindStitch:
        case kKindTrim:
            put(out, {dx, dy});
            break;
        case kKindJump:
        case kKindRunJump:
            put(out, {kEscape, 0x02, dx, dy});
            break;
        case UEPI::kStepNextLayer:
            put(out, {kEscape, 0x01, dx, dy});
            break;
        case kKindStop:
        case kKindCommand:
            // The command record carries no move: a jump goes there first.
            if (dx != 0 || dy != 0) {
                put(out, {kEscape, 0x02, dx, dy});
            }
            put(out, {kEscape, kEscape, kind == kKindStop ? 0x07 : 0x20, 0x00});
            break;
        case kKindMode7:
            put(out, {kEscape, 0xA1, dx, dy});
            break;
        case kKindMode8:
            put(out, {kEscape, 0xA0, dx, dy});
            break;
        default:
            return fail("a point of kind " + std::to_string(kind) + " has no record");
        }
    }
    return true;
}

}  // namespace

bool writeExpStream(CDesignContainer* first, std::vector<std::uint8_t>& out)
{
    const CDesignContainer* limit = first != nullptr ? first->getOwner() : nullptr;
    CDesign* previous = nullptr;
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
            putJumps(out, dx, dy, 0x04);
            put(out, {kEscape, 0x01, 0x00, 0x00, kEscape, kEscape, 0x07, 0x00});
        }
        if (!writeDesign(*design, out)) {
            return false;
        }
        previous = design;
    }
    put(out, {kEscape, 0x81});
    return true;
}

}  // namespace UEPExp
