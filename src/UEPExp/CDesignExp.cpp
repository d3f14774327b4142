// A design's reading of the ".exp" stream and of the INF block that carries its threads.
#include "UEPExp/CDesign.h"

#include "UEPExp/CExpRecordReader.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStopLayerIterator.h"
#include "UEPExp/InfBlock.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace UEPExp {

namespace {

// As the first byte of a record in the normal state or in a mode this is an escape, so dx there
// runs from -127 to 127.
constexpr std::uint8_t kEscape = 0x80;

// How the next record is to be read. An escape record only sets the state and the record after it
// is read under that state. Normal and the two modes last until an escape; a colour, jump or
// command takes one record, a long move two.
enum class EState : std::uint8_t { kNormal, kColour, kJump, kCommand, kLongMove, kMode7, kMode8, kEnd };

std::int32_t signedOf(std::uint8_t byte)
{
    return static_cast<std::int8_t>(byte);
}

// Positions saturate at the 32-bit range: a long file of long moves must not overflow them.
void moveBy(std::int32_t& position, std::int64_t delta)
{
    // Added in 64 bits, so that the sum itself cannot overflow before it is clamped.
    const std::int64_t moved = static_cast<std::int64_t>(position) + delta;
    position = static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, INT32_MIN, INT32_MAX));
}

// The second byte of an escape chooses the state: 0x01 gives a colour change, 0x02 a jump. A
// normal state as the answer means an unknown escape, which the caller reports and skips.
EState escapeState(std::uint8_t b1)
{
    if (b1 >= 1 && b1 <= 15) {
        return (b1 % 2) != 0 ? EState::kColour : EState::kJump;
    }
    switch (b1) {
    case 0x10:
    case 0x81:
        return EState::kEnd;
    case 0x80:
        return EState::kCommand;
    case 0x82:
        return EState::kLongMove;
    case 0xA1:
        return EState::kMode7;
    case 0xA0:
        return EState::kMode8;
    default:
        return EState::kNormal;
    }
}

}  // namespace

// A state machine over two-byte records. Deltas add up in `x` and `y`, and points get the absolute
// position. Layers are linked into the design as soon as they are made, so an early return leaves
// whatever was read so far in place.
CDesign* CDesign::readExpStream(CExpRecordReader& stream, std::int32_t& x, std::int32_t& y)
{
    clear();
    auto* layer = new CStopLayer();
    layer->setRed(255);
    layer->setGreen(30);
    layer->setBlue(150);
    appendStopLayer(layer);
    CStopLayer* previousLayer = nullptr;
    CStopLayer::CAppender appender(*layer);
    // Each record makes at most one point, and the layer's start point comes first.
    CStitchCoordPool::CReserve reserve(stream.getRemainingRecords() + 1);
    // True until the layer gets its first plain stitch. It keeps the first jump of a layer from
    // overwriting the layer's start point.
    bool fresh = true;
    // The current layer's last stitch while only jumps follow it: a trim record cuts the thread there.
    CStitchCoord* lastStitch = nullptr;

    // Appends a new point to the current layer; false (stream drained) when none can be made.
    const auto appendPoint = [&](std::uint8_t kind) {
        CStitchCoord* const point = reserve.make(static_cast<float>(x), static_cast<float>(y), kind);
        if (point == nullptr) {
            drainStream(stream);
            return false;
        }
        appender.append(point);
        return true;
    };
    // A trailing jump is no part of the design: the last point goes when it
    // is one, and its layer with it when it held nothing else (the first
    // layer keeps its start point).
    const auto dropTrailingJump = [&]() {
        CStitchCoord* last = appender.getLast();
        if (last == nullptr || last->getKind() != kKindJump) {
            return;
        }
        CStitchCoord* first = layer->getFirstPoint();
        if (first == last) {
            if (previousLayer != nullptr) {
                previousLayer->setNext(nullptr);
                // `layer` and the appender are unusable from here on; both callers go on to return
                // without touching them.
                delete layer;
            }
        } else {
            // The points are linked forward only, so the one before the last has to be searched
            // for.
            CStitchCoord* before = first;
            while (before->getNext() != last) {
                before = before->getNext();
            }
            before->setNext(nullptr);
            delete last;
        }
        invalidateExtents();
    };

    if (!appendPoint(kKindJump)) {
        return nullptr;
    }
    std::uint8_t b0 = 0;
    std::uint8_t b1 = 0;
    bool good = stream.read(b0, b1);
    // A design that opens with a movement has its first stitch at the start point: from (0, 0) a
    // first record 05 00 gives stitches at (0, 0) and (5, 0). An escape or a zero movement leaves
    // the start a jump.
    if (good && b0 != kEscape && (b0 != 0 || b1 != 0)) {
        layer->getFirstPoint()->setKind(kKindStitch);
    }
    EState state = EState::kNormal;
    while (good) {
        switch (state) {
        case EState::kNormal:
            if (b0 != kEscape) {
                moveBy(x, signedOf(b0));
                moveBy(y, signedOf(b1));
                if (!appendPoint(kKindStitch)) {
                    return nullptr;
                }
                lastStitch = appender.getLast();
                fresh = false;
            } else {
                state = escapeState(b1);
                if (state == EState::kNormal) {
                    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault, "Unknown Token in EXP-Stream");
                }
            }
            break;
        case EState::kColour: {
            moveBy(x, signedOf(b0));
            moveBy(y, signedOf(b1));
            auto* next = new CStopLayer();
            // Each layer's colour is derived from the one before: 255, 30, 150 is followed by 60,
            // 120, 230.
            next->setRed(static_cast<std::uint8_t>((layer->getRed() + 60) % 255));
            next->setGreen(static_cast<std::uint8_t>((layer->getGreen() + 90) % 255));
            next->setBlue(static_cast<std::uint8_t>((layer->getBlue() + 80) % 255));
            // Linked before its start point is made: if that point fails, the method returns and
            // the design must already hold the layer.
            layer->setNext(next);
            previousLayer = layer;
            layer = next;
            appender.moveTo(*layer);
            if (!appendPoint(kKindJump)) {
                return nullptr;
            }
            // A trim in the new layer must not reach back to a stitch of the previous one.
            lastStitch = nullptr;
            fresh = true;
            state = EState::kNormal;
            break;
        }
        case EState::kJump: {
            moveBy(x, signedOf(b0));
            moveBy(y, signedOf(b1));
            CStitchCoord* last = appender.getLast();
            // Consecutive jumps after a stitch merge into one that ends at the last position: a
            // stitch at (10, 0) and two jumps of 20 in x leave a single jump point at (50, 0).
            if (!fresh && last != nullptr && last->getKind() == kKindJump) {
                last->setPosition(static_cast<float>(x), static_cast<float>(y));
            } else if (!appendPoint(kKindJump)) {
                return nullptr;
            }
            state = EState::kNormal;
            break;
        }
        case EState::kCommand:
            state = EState::kNormal;
            if (b0 == 7) {
                const CStitchCoord* first = layer->getFirstPoint();
                // The layer holds nothing but its start point.
                const bool lone = first != nullptr && first->getNext() == nullptr;
                if (lone && previousLayer != nullptr) {
                    // A colour change straight followed by a stop: a further design starts here.
                    TCSI::check(previousLayer->getNext() == layer, "CDesign", 4);
                    previousLayer->setNext(nullptr);
                    delete layer;
                    layer = previousLayer;
                    appender.moveTo(*layer);
                    previousLayer = nullptr;
                    // The predecessor must be found again, because `dropTrailingJump` may remove
                    // this layer too and has to unlink it.
                    for (CStopLayer* walk = m_firstStopLayer; walk != layer; walk = walk->getNext()) {
                        previousLayer = walk;
                    }
                    dropTrailingJump();
                    invalidateExtents();
                    auto* further = new CDesign(m_context);
                    further->setOwner(getOwner());
                    // The new design goes between this one and its former next, so the designs
                    // stay in stream order.
                    further->setNext(getNext());
                    setNext(further);
                    // No further record is read here: the new design continues right behind this
                    // command, at the same position.
                    return further;
                }
                // A trim: the thread is cut after the last stitch, which adds no point.
                if (!lone && lastStitch != nullptr) {
                    // The stitch is only marked, and forgotten afterwards, so a second trim
                    // without a new stitch does nothing. Jumps since that stitch do not matter.
                    lastStitch->setKind(kKindStop);
                    lastStitch = nullptr;
                }
            } else if (b0 == 0x20) {
                if (!appendPoint(kKindCommand)) {
                    return nullptr;
                }
                lastStitch = nullptr;
            }
            break;
        case EState::kLongMove: {
            const std::int32_t dx = signedOf(b0) * 256 + signedOf(b1);
            // The first record holds dx, the second dy. Nothing moves until both are read, so a
            // stream that ends between them leaves the position as it was.
            good = stream.read(b0, b1);
            if (!good) {
                break;
            }
            moveBy(x, dx);
            moveBy(y, signedOf(b0) * 256 + signedOf(b1));
            if (!appendPoint(kKindJump)) {
                return nullptr;
            }
            state = EState::kNormal;
            break;
        }
        case EState::kMode7:
        case EState::kMode8:
            if (b0 == kEscape) {
                // Ends the mode; the record is an escape of its own.
                state = EState::kNormal;
                // Skips the read at the end of the loop, so that the same record is handled again
                // as an escape.
                continue;
            }
            moveBy(x, signedOf(b0));
            moveBy(y, signedOf(b1));
            if (!appendPoint(state == EState::kMode7 ? kKindMode7 : kKindMode8)) {
                return nullptr;
            }
            lastStitch = nullptr;
            break;
        case EState::kEnd:
            break;
        }
        if (!good) {
            break;
        }
        // After an end escape one more record is consumed without being interpreted, then reading
        // stops.
        good = stream.read(b0, b1);
        if (state == EState::kEnd) {
            break;
        }
    }
    dropTrailingJump();
    invalidateExtents();
    return nullptr;
}

void CDesign::drainStream(CExpRecordReader& stream)
{
    std::uint8_t b0 = 0;
    std::uint8_t b1 = 0;
    std::int32_t count = 0;
    while (stream.read(b0, b1)) {
        // A record already read when its point failed is not in this count.
        ++count;
    }
    m_skippedRecords = count;
    m_shortOfCoordinates = true;
}

void CDesign::readDesigns(CExpRecordReader& stream, const char* source)
{
    // One position serves the whole stream: a further design starts where the one before it ended,
    // not at the origin.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Each call answers the design it has just linked behind the current one; null ends the loop,
    // also after a drained stream.
    for (CDesign* design = this; design != nullptr;) {
        design = design->readExpStream(stream, x, y);
    }
    // Files in the wild may carry a stray last byte: the designs keep every
    // whole record before it.
    if (stream.isCut()) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault,
                    std::string("CDesign: ") + (source != nullptr ? source : "stream") +
                        " ends inside a record at offset " + std::to_string(stream.getOffset() - 1) +
                        "; the designs keep the records before it");
    }
}

void CDesign::setupThreadDataFromINFData(const std::uint8_t* block, std::size_t size)
{
    // One iterator runs through the whole block, so thread data carry on from this design's layers
    // to those of later designs.
    CStopLayerIterator layers(this);
    if (!applyInfBlock(block, size, layers)) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault,
                    "CDesign::setupThreadDataFromINFData: invalid inf-data format!");
    }
}

}  // namespace UEPExp
