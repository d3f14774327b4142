/*
 * Turns a sequence of stitches, jumps and colour changes into a byte string and puts it on a
 * storage device. Stitches and jumps share one path, which splits long moves, scales them down and
 * carries the rounding rest, so each move's bytes depend on the moves before it. The caller
 * appends the end record before storing and clears the object before the next design, as storing
 * does neither.
 */
#include "USP/CSwcExpGenerator.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogNode.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SERI/IOutputStreamer.h"

#include <algorithm>
#include <cstdlib>

namespace USP {

namespace {

constexpr char kEscape = static_cast<char>(0x80);
constexpr char kJump = 0x02;
constexpr char kColourChange = 0x01;
constexpr char kEnd = static_cast<char>(0x81);
constexpr std::int32_t kByteUnit = 100;  // micrometres in one step of the stream

std::int32_t partsOf(std::int32_t value)
{
    // Taken in 64 bits, because the magnitude of the lowest 32-bit value does not fit in 32. The
    // division below rounds up: 12700 gives 1 part, 12701 gives 2.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    return static_cast<std::int32_t>((magnitude + CSwcExpGenerator::kStepLimit - 1) / CSwcExpGenerator::kStepLimit);
}

// Part `index` of `total` cut into `parts`: the parts sum to `total` exactly.
std::int32_t shareOf(std::int32_t total, std::int32_t index, std::int32_t parts)
{
    const std::int64_t whole = total;
    // Each share is the difference of two neighbouring running totals, so the roundings cancel
    // out: 25403 in 3 parts gives 8467, 8468 and 8468.
    return static_cast<std::int32_t>(whole * (index + 1) / parts - whole * index / parts);
}

}  // namespace

SERI::IOutputStreamer& CSwcExpGenerator::write(SERI::IOutputStreamer& out)
{
    for (const char byte : m_bytes) {
        out.writeChar(byte);
    }
    return out;
}

void CSwcExpGenerator::clear()
{
    m_bytes.clear();
    m_remainderX = 0;
    m_remainderY = 0;
}

std::int32_t CSwcExpGenerator::splitStep(std::int32_t& dx, std::int32_t& dy)
{
    if (dx >= -kStepLimit && dx <= kStepLimit && dy >= -kStepLimit && dy <= kStepLimit) {
        return 1;
    }
    const std::int32_t parts = std::max({partsOf(dx), partsOf(dy), 1});
    dx /= parts;
    dy /= parts;
    return parts;
}

void CSwcExpGenerator::appendMoves(std::int32_t dx, std::int32_t dy, bool jump)
{
    std::int32_t partX = dx;
    std::int32_t partY = dy;
    // Only the number of parts is used; the divided copies are dropped, as `shareOf` works from
    // the undivided move.
    const std::int32_t parts = splitStep(partX, partY);
    for (std::int32_t i = 0; i < parts; ++i) {
        // The parts add up to the whole move: what the even division drops
        // is spread over them, none more than a unit above the even part.
        const std::int32_t stepX = shareOf(dx, i, parts);
        const std::int32_t stepY = shareOf(dy, i, parts);
        const std::int32_t sx = m_remainderX + stepX;
        // The division truncates toward zero, so the rest stays within 99 either way: two moves of
        // 250 give bytes 2 and 3. A part of 12700 plus a rest of 99 still gives 127, so a
        // coordinate byte never becomes -128, the bit pattern of `kEscape`.
        const std::int32_t byteX = sx / kByteUnit;
        m_remainderX = sx - kByteUnit * byteX;
        const std::int32_t sy = m_remainderY - stepY;
        const std::int32_t byteY = sy / kByteUnit;
        m_remainderY = sy - kByteUnit * byteY;
        if (jump) {
            m_bytes.push_back(kEscape);
            m_bytes.push_back(kJump);
        }
        m_bytes.push_back(static_cast<char>(byteX));
        m_bytes.push_back(static_cast<char>(byteY));
    }
}

void CSwcExpGenerator::appendStitch(std::int32_t dx, std::int32_t dy)
{
    appendMoves(dx, dy, false);
}

void CSwcExpGenerator::appendJump(std::int32_t dx, std::int32_t dy)
{
    appendMoves(dx, dy, true);
}

void CSwcExpGenerator::appendColorChange()
{
    // Given as a list because the zeros would end a C string. The carried remainders are left
    // alone, so the next move still picks them up.
    m_bytes.append({kEscape, kColourChange, 0, 0, 0, 0});
}

void CSwcExpGenerator::appendEnd()
{
    m_bytes.append({kEscape, kEnd});
}

bool CSwcExpGenerator::storeDesign(const std::string& fileName)
{
    SDDI::CSynchronousStorageDeviceCatalog catalog(kDeviceName);
    const PCC::CCatalogFolderRef root = catalog.getCatalog();
    if (root.isNull()) {
        return false;
    }
    const SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    properties->add(PARI::CParameterRef(new PARI::CParameter(PCC::kPropertyReadOnly, new PARI::CVariant(true))));
    const PARI::CParameterRef name(new PARI::CParameter(PCC::kPropertyName, new PARI::CVariant(fileName)));
    const PCC::CCatalogEntryRef existing = catalog.findEntryByProperty(root, name);
    // The old entry is deleted before `createEntry` is called with the same name.
    if (!existing.isNull()) {
        catalog.deleteNode(existing);
    }
    const PCC::CCatalogEntryRef entry = catalog.createEntry(root, fileName, properties);
    if (entry.isNull()) {
        return false;
    }
    const SDDI::CDeviceCatalogWriterRef writer = catalog.openWriter(entry);
    return !writer.isNull() && writer->write(*this);
}

}  // namespace USP
