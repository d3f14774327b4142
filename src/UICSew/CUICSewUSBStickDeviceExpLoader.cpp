/*
 * Carries stitch data between the stitch editor and ".exp" files, with m_design as the working
 * copy in both directions. For saving, prepareDesign rebuilds the design from the editor's points
 * and storeDesign writes it out, so preparing has to come first. For loading, loadIntoEditor
 * parses the file into the same design, copies the steps out, empties it and then fills the
 * editor. Previews are drawn either from that design or from a file read on the device. m_lock
 * covers the design's content, while the editor is used outside the lock.
 */
#include "UICSew/CUICSewUSBStickDeviceExpLoader.h"

#include "UICSew/CUIStitchEditor.h"

#include "UICEby/CDesignFileBytes.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/CSimpleStitchIterator.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UEPI/IUepMGR.h"

#include "OSSI/Assert.h"

#include <cmath>
#include <vector>

namespace UICSew {

namespace {

// A parameter that came with one reference for the caller, held.
PARI::CParameterRef adopt(PARI::CParameter* parameter)
{
    // The held reference takes its own count first; releasing before that could drop the last
    // count and free the parameter.
    PARI::CParameterRef held(parameter);
    if (parameter != nullptr) {
        parameter->release();
    }
    return held;
}

// Gives null for an empty reference and for a folder, so the cast is made just where isEntry
// holds.
const PCC::CCatalogEntry* entryOf(const PCC::CCatalogNodeRef& node)
{
    return !node.isNull() && node->isEntry() ? static_cast<const PCC::CCatalogEntry*>(node.get()) : nullptr;
}

// Cuts toward zero, 2.7 to 2 and -2.7 to -2, and limits the result to a million either way. A NaN
// is unequal to itself and gives 0; without that test its conversion to an integer would be
// undefined.
std::int32_t wholeSteps(float value)
{
    const double cut = std::trunc(static_cast<double>(value));
    return cut == cut ? static_cast<std::int32_t>(std::clamp(cut, -1.0e6, 1.0e6)) : 0;
}

}  // namespace

CUICSewUSBStickDevice::CExpLoader::CExpLoader(CUIStitchEditor* editor) : m_editor(editor)
{
    UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
    m_design = manager != nullptr ? manager->createCombinedDesign() : nullptr;
    VXK_CHECK(m_design != nullptr, kSource, kAssertNoDesign);
    // Construction goes on without a design, which is why the other methods test m_design again.
    // The reference taken here is the one the destructor gives back.
    if (m_design != nullptr) {
        m_design->addRef();
    }
    m_preview = new UICEby::CUICEbyCombinedDesign;
    m_preview->retain();
    if (m_editor != nullptr) {
        m_editor->retain();
    }
}

CUICSewUSBStickDevice::CExpLoader::~CExpLoader()
{
    if (m_editor != nullptr) {
        m_editor->release();
    }
    if (m_design != nullptr) {
        m_design->clear();
        m_design->release();
    }
    m_preview->release();
}

void CUICSewUSBStickDevice::CExpLoader::prepareDesign()
{
    if (m_design == nullptr || m_editor == nullptr) {
        return;
    }
    m_editor->importCurrentPattern();
    auto* const stitches = new UEPI::CSimpleStitchIterator;
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> source(stitches);
    // Converts micrometres to design units and turns y round: the point (1500, 500) becomes the
    // stitch (15, -5). loadIntoEditor does the reverse, so both must change together.
    const auto add = [stitches](const CUIStitchEditor::CEditorPoint& point) {
        stitches->addStitch(static_cast<float>(point.x / kUnit), static_cast<float>(point.y / -kUnit), 0);
    };
    const CUIStitchEditor::CEditorPoint* before = nullptr;
    for (const CUIStitchEditor::CEditorPoint* point = m_editor->firstPoint(); point != nullptr; point = point->next) {
        add(*point);
        // A triple step is sewn forward, back and forward.
        if (before != nullptr && (point->flags & CUIStitchEditor::kFlagTriple) != 0) {
            // Going from A to a triple point B, the design gets A, B, A, B. The first point has no
            // predecessor, so a triple flag on it adds nothing.
            add(*before);
            add(*point);
        }
        before = point;
    }
    // The editor's points have all been read by now. Clearing, adding and colouring happen under
    // one lock, so that a preview on another thread does not meet a half-built design.
    const std::lock_guard<std::mutex> guard(m_lock);
    m_design->clear();
    m_design->addDesignFromStitches(source, -1);
    // The colour is set after the stitches are added, because the design was emptied just before
    // and the layer has to exist first.
    if (UEPI::IStopLayer* const layer = m_design->getStopLayerAt(0)) {
        if (UEPI::IThreadData* const thread = layer->getThreadData()) {
            thread->setRed(kRed);
            thread->setGreen(kGreen);
            thread->setBlue(kBlue);
        }
    }
}

bool CUICSewUSBStickDevice::CExpLoader::loadIntoEditor(const SDDI::CDeviceCatalogReaderRef& reader,
                                                       const PCC::CCatalogNodeRef& node)
{
    const PCC::CCatalogEntry* const entry = entryOf(node);
    if (m_design == nullptr || m_editor == nullptr || reader.isNull() || entry == nullptr) {
        return false;
    }
    // The file is read before the editor lets go of its points: a file that
    // gives nothing leaves the user's stitch as it was.
    std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // The design serves as scratch space for the file, so a load discards what prepareDesign
        // built; it must be prepared again before the next storeDesign.
        m_design->clear();
        if (m_design->loadDesignFile(*reader, *entry, 0) == nullptr) {
            m_design->clear();
            return false;
        }
        const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = m_design->getStitchIterator();
        // The stream's start is a point of its own: a file of no steps gives
        // that point alone.
        if (stitches.isNull() || stitches->getCount() < 2) {
            m_design->clear();
            TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                        "CUICSewUSBStickDevice: " + entry->getNodeName() + " holds no stitches");
            return false;
        }
        // prepareDesign writes up to three stitches for one editor point, so a file of triple
        // steps needs this much room. The limit also bounds the memory a very long file can take.
        const std::int32_t limit = kStepsPerPoint * CUIStitchEditor::kMaxPoints;
        float dx = 0.0f;
        float dy = 0.0f;
        std::int32_t kind = 0;
        while (static_cast<std::int32_t>(steps.size()) < limit && stitches->nextFloatDelta(dx, dy, kind)) {
            steps.emplace_back(wholeSteps(dx), wholeSteps(dy));
        }
        m_design->clear();
    }
    // The old points are lost from here on, so every return of false has to stay above this line.
    m_editor->clearPoints();
    // Steps are relative and editor points absolute, so they are summed from the origin: steps
    // (10, 5) and (-3, 0) give the points (0, 0), (1000, -500) and (700, -500).
    std::int64_t x = 0;
    std::int64_t y = 0;
    m_editor->addPoint(0, 0);
    for (const auto& [stepX, stepY] : steps) {
        x += static_cast<std::int64_t>(stepX) * kUnit;
        y -= static_cast<std::int64_t>(stepY) * kUnit;
        m_editor->addPoint(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    }
    m_editor->detectTripleStitches();
    // Counted after the triple detection, since the read limit admits three steps for each point
    // the editor takes.
    if (m_editor->pointCount() > CUIStitchEditor::kMaxPoints) {
        // An overlong stitch is dropped whole, not cut short. The result is still true, because
        // the file itself was read.
        m_editor->clearPoints();
        sendMsgUICMessageBoxShow(kMessageBoxKind, kTooManyPointsPage);
    } else {
        m_editor->executeCommand(CUIStitchEditor::kApply);
    }
    return true;
}

bool CUICSewUSBStickDevice::CExpLoader::storeDesign(const SDDI::CDeviceCatalogWriterRef& writer)
{
    bool stored = false;
    if (m_design != nullptr && !writer.isNull()) {
        UICEby::CDesignFileBytes file;
        std::vector<std::uint8_t> bytes;
        {
            // The lock covers just the conversion to bytes; the write to the device follows
            // outside it, so a slow stick does not hold up previews of the design.
            const std::lock_guard<std::mutex> guard(m_lock);
            stored = m_design->writeExpStream(bytes);
        }
        file.rawBytes().assign(bytes.begin(), bytes.end());
        stored = stored && writer->write(file);
    }
    if (!stored) {
        sendMsgUICMessageBoxShow(kNoSpaceBoxKind, kNoSpaceText);
    }
    return stored;
}

PARI::CParameterRef CUICSewUSBStickDevice::CExpLoader::getPreview(SDDI::ILogicDevice* device,
                                                                  const PCC::CCatalogNodeRef& folder,
                                                                  const PCC::CCatalogEntry& entry)
{
    // The new-file placeholder has no file to read, so it shows the design waiting to be saved.
    if (isPlaceholder(entry)) {
        return getDesignPreview();
    }
    if (device == nullptr) {
        return {};
    }
    PCC::CCatalogFolderRef parent;
    if (!folder.isNull() && !folder->isEntry()) {
        parent = PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(folder.get()));
    }
    // Waits for the reader at most the catalog's deadline (an Error line then).
    SDDI::CSynchronousStorageDeviceCatalog catalog(device, parent);
    const SDDI::CDeviceCatalogReaderRef reader =
        catalog.openReader(PCC::CCatalogEntryRef(const_cast<PCC::CCatalogEntry*>(&entry)));
    if (reader.isNull()) {
        return {};
    }
    return adopt(m_preview->createPreviewImageOfFile(*reader, entry, kPreviewSize, kPreviewSize, true));
}

PARI::CParameterRef CUICSewUSBStickDevice::CExpLoader::getDesignPreview()
{
    // Held until the image is made. previewOf takes no lock itself, as a std::mutex must not be
    // locked twice by one thread.
    const std::lock_guard<std::mutex> guard(m_lock);
    return previewOf(m_design);
}

PARI::CParameterRef CUICSewUSBStickDevice::CExpLoader::previewOf(UEPI::ICombinedDesign* design)
{
    if (design == nullptr) {
        return {};
    }
    return adopt(m_preview->createPreviewImage(kPreviewSize, kPreviewSize, design, true));
}

PARI::CParameterRef CUICSewUSBStickDevice::CExpLoader::getColourInformation()
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_design != nullptr ? m_design->getThreadDataParameter() : PARI::CParameterRef();
}

std::vector<std::pair<float, float>> CUICSewUSBStickDevice::CExpLoader::designStitches()
{
    std::vector<std::pair<float, float>> stitches;
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_design == nullptr) {
        return stitches;
    }
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = m_design->getStitchIterator();
    if (walk.isNull()) {
        return stitches;
    }
    // Collects absolute positions, unlike loadIntoEditor, which reads the steps between them.
    for (UEPI::IStitchCoord* point = walk->next(); point != nullptr; point = walk->next()) {
        float x = 0.0f;
        float y = 0.0f;
        point->getPosition(x, y);
        stitches.emplace_back(x, y);
    }
    return stitches;
}

}  // namespace UICSew
