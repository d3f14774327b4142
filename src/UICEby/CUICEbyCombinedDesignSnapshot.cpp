// The snapshot of an interrupted stitch-out: the designs in "ebysnapshot.dat", the hoop, the place of the designs
// and the basting setting in "ebysnapshot.xml", written before a stitch-out and read back after a restart.
#include "UICEby/CUICEbyCombinedDesign.h"

#include "UICEby/CDesignFileBytes.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "BTI/CByteArray.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace UICEby {

namespace {

// The write and read paths pass these same constants in the same order, so an entry that is added,
// renamed or moved has to change on both sides together.
constexpr const char* kVersionName = "Version";
constexpr const char* kDesignsName = "Designs";
constexpr const char* kCountName = "Count";
constexpr const char* kHoopName = "HoopIndex";
constexpr const char* kReferenceXName = "ReferenceX";
constexpr const char* kReferenceYName = "ReferenceY";
constexpr const char* kBastingName = "BastingStitches";

// Nothing is sent unless the level is enabled for the channel, but callers have already built
// `text` by then, so a message costs its string work either way.
void traceLine(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, level)) {
        TCSI::trace(TCSI::Channel::UICEby, level, TCSI::kDefault, "CUICEbyCombinedDesign: " + text);
    }
}

// Drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12. NaN and the infinities give
// 0.
std::int32_t truncatedCoordinate(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    // Converting a float outside the 32-bit range to an integer is undefined, so the value is
    // clamped first: 3e9 ends as 2147483647. The clamp works in double because float cannot hold
    // 2147483647 exactly.
    const double held = std::fmax(std::fmin(static_cast<double>(value), 2147483647.0), -2147483648.0);
    return static_cast<std::int32_t>(held);
}

// The match is exact and case-sensitive; a design without a name counts as an ordinary one.
bool isBasting(UEPI::IDesign& design)
{
    const char* const name = design.getName();
    return name != nullptr && std::strcmp(name, CUICEbyCombinedDesign::kBastingDesignName) == 0;
}

// Where a snapshot places the designs: the first real stitch of `element`
// when it is the first stitch, otherwise the stitch read just before it;
// (0, 0) without a real stitch.
CUICEbyCombinedDesign::SPosition referenceOf(UEPI::IDesignElement& element)
{
    CUICEbyCombinedDesign::SPosition reference;
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = element.getStitchIterator();
    if (stitches.isNull()) {
        return reference;
    }
    float x = 0.0F;
    float y = 0.0F;
    bool first = true;
    // `x` and `y` carry the position of the stitch before the current one. With two non-needle
    // stitches at (0, 0) and (100, 50) and then a needle point at (120, 50), the result is (100,
    // 50), because the needle point's own position is not read. Only when the needle point comes
    // first is there no earlier stitch, and then its own (120, 50) is used.
    for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
        if (stitch->isNeedlePointKind()) {
            if (first) {
                stitch->getPosition(x, y);
            }
            reference = {truncatedCoordinate(x), truncatedCoordinate(y)};
            return reference;
        }
        stitch->getPosition(x, y);
        first = false;
    }
    return {};
}

// A long value of the snapshot files, named for the XML form.
void writeLong(SERI::CTextFileOutput& output, const char* name, std::int32_t value)
{
    SERI::CSimpleAttribute<std::int32_t> attribute(name, value);
    output.streamSimpleAttribute(attribute);
}

// Success is judged by the stream state after the read, not by the value. Callers give `value` a
// defined start, since the version message prints it even after a failed read.
bool readLong(SERI::CTextFileInput& input, const char* name, std::int32_t& value)
{
    SERI::CSimpleAttribute<std::int32_t> attribute(name, value);
    input.streamSimpleAttribute(attribute);
    return input.getState() == SERI::kStateGood;
}

}  // namespace

void CUICEbyCombinedDesign::saveSnapshot()
{
    updateResequencePossible();
    writeSnapshot();
}

CUICEbyCombinedDesign::SPosition CUICEbyCombinedDesign::getSnapshotReference()
{
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return {};
    }
    // Basting designs are passed over, so the reference belongs to the first ordinary design. The
    // search ends there even if that design has no real stitch and yields (0, 0).
    for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        if (!isBasting(*design)) {
            return referenceOf(*design);
        }
    }
    return {};
}

// The order is version, thread properties, design stream, and `readSnapshotDesigns` reads in that
// same order. The position file is written only once the designs file is committed; every failure
// before that returns early, so a new place is never stored for designs that were not.
void CUICEbyCombinedDesign::writeSnapshot()
{
    if (m_combined == nullptr) {
        return;
    }
    SERI::CTextFileOutput output(kSnapshotDesignsFile, SERI::kFormatBinary);
    if (!output.isGood()) {
        traceLine(TCSI::kError, std::string(kSnapshotDesignsFile) + " cannot be written");
        return;
    }
    writeLong(output, kVersionName, kSnapshotVersion);
    PARI::CReadParamSet properties;
    const PARI::CParameterRef colours = m_combined->getThreadDataParameter();
    if (colours) {
        properties.addParameter(colours);
    }
    // Streamed even when no thread data was added, because the reader expects a property set
    // between the version and the designs.
    output.streamComplexType(properties);
    applyStartPoint();
    std::vector<std::uint8_t> stream;
    // Read back point for point: a stitch-out resumed after a restart starts
    // at the index the module stored.
    if (!m_combined->writeExpStreamKeepingPoints(stream) ||
        stream.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        traceLine(TCSI::kError, std::string(kSnapshotDesignsFile) + " not written: the designs give no stream");
        return;
    }
    // The check above limits the size to 2147483647, so the cast to 32 bits loses nothing.
    BTI::CByteArray bytes(stream.data(), static_cast<std::uint32_t>(stream.size()));
    SERI::CSimpleAttribute<BTI::CByteArray> designs(kDesignsName, bytes);
    output.streamSimpleAttribute(designs);
    if (!output.commit()) {
        traceLine(TCSI::kError, std::string(kSnapshotDesignsFile) + " was not stored");
        return;
    }
    writeSnapshotPosition();
}

void CUICEbyCombinedDesign::writeSnapshotPosition()
{
    SERI::CTextFileOutput output(kSnapshotPositionFile, SERI::kFormatXml);
    if (!output.isGood()) {
        traceLine(TCSI::kError, std::string(kSnapshotPositionFile) + " cannot be written");
        return;
    }
    const SPosition reference = getSnapshotReference();
    std::int32_t basting = 0;
    // A failed read is treated as basting switched off, whatever it may have left in the variable.
    if (!PARI::getLongParameterValue(kParamInsertBasting, basting)) {
        basting = 0;
    }
    // Comes first so that `restoreSnapshot` can turn down a file with another count before it
    // reads or applies the values behind it.
    writeLong(output, kCountName, kSnapshotPositionCount);
    writeLong(output, kHoopName, m_hoop != nullptr ? static_cast<std::int32_t>(m_hoop->value()) : kNoSelection);
    writeLong(output, kReferenceXName, reference.x);
    writeLong(output, kReferenceYName, reference.y);
    writeLong(output, kBastingName, basting);
    if (!output.commit()) {
        traceLine(TCSI::kError, std::string(kSnapshotPositionFile) + " was not stored");
    }
}

// The result steers `restoreSnapshot`: `kRefused` ends the restore, `kNone` still lets the hoop
// and basting setting come back, and `kRead` also places the designs. The version, properties and
// stream length are checked before `removeAllDesigns`, so a file refused for one of these leaves
// the held designs alone.
CUICEbyCombinedDesign::ESnapshotDesigns CUICEbyCombinedDesign::readSnapshotDesigns()
{
    SERI::CTextFileInput input(kSnapshotDesignsFile, SERI::kFormatBinary);
    if (!input.isGood()) {
        // No snapshot was written (or it is gone): only the place is read.
        return ESnapshotDesigns::kNone;
    }
    std::int32_t version = 0;
    // Only an exact match passes; older and newer versions are refused alike, before anything that
    // depends on the layout is read.
    if (!readLong(input, kVersionName, version) || version != kSnapshotVersion) {
        traceLine(TCSI::kWarning,
                  std::string(kSnapshotDesignsFile) + " of version " + std::to_string(version) + " restores nothing");
        return ESnapshotDesigns::kRefused;
    }
    PARI::CReadParamSet properties;
    input.streamComplexType(properties);
    if (input.getState() != SERI::kStateGood) {
        traceLine(TCSI::kError,
                  std::string(kSnapshotDesignsFile) + " is damaged: its design properties cannot be read");
        return ESnapshotDesigns::kRefused;
    }
    BTI::CByteArray bytes;
    SERI::CSimpleAttribute<BTI::CByteArray> designs(kDesignsName, bytes);
    input.streamSimpleAttribute(designs);
    // The stream ends the file: shorter than its stated length, it could not
    // be read; anything after it is no snapshot of ours.
    if (bytes.isEmpty() || !input.isAtEnd()) {
        traceLine(TCSI::kError, std::string(kSnapshotDesignsFile) + " is damaged: the design stream " +
                                    (bytes.isEmpty() ? "is shorter than stated" : "is longer than stated"));
        return ESnapshotDesigns::kRefused;
    }
    if (m_combined == nullptr) {
        return ESnapshotDesigns::kNone;
    }
    CDesignFileBytes content;
    // The length is passed along, so zero bytes inside the stream do not end the copy. `content`
    // is declared before the reader made on it and therefore outlives it.
    content.rawBytes().assign(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
    removeAllDesigns();
    const SDDI::CDeviceCatalogReaderRef reader(new CDesignFileBytes::CReader(content));
    UEPI::IDesign* const loaded = m_combined->loadDesign(*reader, &properties, kPlaceEnd);
    if (loaded == nullptr) {
        traceLine(TCSI::kError, std::string(kSnapshotDesignsFile) + " gives no design");
        return ESnapshotDesigns::kNone;
    }
    // A stream of several designs comes back as one group of them: the
    // designs are held one by one again, as they were when it was written.
    if (dynamic_cast<UEPI::ICombinedDesign*>(loaded) != nullptr) {
        std::int32_t id = loaded->getId();
        m_combined->splitDesign(id);
    }
    if (m_notificationThread != nullptr) {
        m_combined->setRecalculationContext(m_notificationThread);
    }
    return ESnapshotDesigns::kRead;
}

// Returns the restored hoop index. `kNoSelection` covers both a snapshot without a hoop and a
// restore that stopped early, so the caller cannot tell these apart by the result.
std::int32_t CUICEbyCombinedDesign::restoreSnapshot()
{
    std::int32_t result = kNoSelection;
    const ESnapshotDesigns designs = readSnapshotDesigns();
    if (designs == ESnapshotDesigns::kRefused) {
        return result;
    }
    const bool designsRead = designs == ESnapshotDesigns::kRead;

    SERI::CTextFileInput input(kSnapshotPositionFile, SERI::kFormatXml);
    if (!input.isGood()) {
        return result;
    }
    std::int32_t count = 0;
    if (!readLong(input, kCountName, count) || count != kSnapshotPositionCount) {
        traceLine(TCSI::kError,
                  std::string(kSnapshotPositionFile) + " is no snapshot position; the designs stay unplaced");
        return result;
    }
    std::int32_t hoop = kNoSelection;
    SPosition saved;
    std::int32_t basting = 0;
    // All four values are read before one is applied, so a damaged entry changes neither the hoop
    // nor the basting setting.
    if (!readLong(input, kHoopName, hoop) || !readLong(input, kReferenceXName, saved.x) ||
        !readLong(input, kReferenceYName, saved.y) || !readLong(input, kBastingName, basting)) {
        traceLine(TCSI::kError, std::string(kSnapshotPositionFile) + " is damaged; the designs stay unplaced");
        return result;
    }
    // `kNoSelection` is a valid entry, while other negative numbers are not. Without a hoop model
    // an index from 0 up cannot be checked and is accepted; it is then returned but not selected.
    const bool known = hoop == kNoSelection || (hoop >= 0 && (m_hoop == nullptr || m_hoop->getHoopSize(hoop).ok));
    if (!known) {
        traceLine(TCSI::kError, std::string(kSnapshotPositionFile) + " names hoop " + std::to_string(hoop) +
                                    ", which is none of the hoops; the designs are restored without a hoop");
        // An unknown hoop does not stop the restore: basting and the place of the designs still
        // follow.
        hoop = kNoSelection;
    }
    result = hoop;
    if (m_hoop != nullptr && hoop >= 0) {
        m_hoop->selectHoop(hoop);
    }
    sendMsgPARChangeParameter(kParamInsertBasting, basting);

    if (designsRead) {
        setStopLayerMode(false);
        // The shift below is worked out for the combined design as a whole, so the selection is
        // cleared before it is applied.
        selectDesign(kNoSelection);
        syncTransformationShares();
        if (m_combined != nullptr) {
            const SPosition now = referenceOf(*m_combined);
            // The shift is the saved place minus the present one: saved (100, 50) and now (20, 80)
            // give dx = 80 and dy = -30. Subtracting in double avoids the overflow that two
            // distant 32-bit coordinates could cause.
            const double dx = static_cast<double>(saved.x) - now.x;
            const double dy = static_cast<double>(saved.y) - now.y;
            if (dx != 0.0 || dy != 0.0) {
                transformDesign(CDesignTransformationShare::kMoveBy, static_cast<float>(dx), static_cast<float>(dy),
                                false);
            }
        }
        // Runs with or without a shift, because the designs themselves were replaced.
        designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        refreshSelectionModels();
    }
    return result;
}

}  // namespace UICEby
