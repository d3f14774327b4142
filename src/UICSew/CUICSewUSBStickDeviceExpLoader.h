// The storage stick's converter between the stitch editor and embroidery-format stitch files (".exp"): loading a
// file into the editor, the design built from the editor for saving, its writing and the files' previews.
#pragma once

#include "UICSew/CUICSewUSBStickDevice.h"

#include "UICI/CMsgUICMessageBoxShow.h"

#include "PARI/CParameter.h"
#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"

#include <cstdint>
#include <mutex>

namespace PCC {
class CCatalogEntry;
}
namespace SDDI {
class ILogicDevice;
}
namespace UEPI {
class ICombinedDesign;
}
namespace UICEby {
class CUICEbyCombinedDesign;
}

namespace UICSew {

// Made and deleted by its device on the window thread; the design it builds
// is guarded, since the catalog may ask for previews from its thumbnail
// thread. Units: the editor's micrometres against the design's tenths of a
// millimetre with y the other way round.
class CUICSewUSBStickDevice::CExpLoader : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr std::int32_t kAssertNoDesign = 281;
    static constexpr std::int32_t kPreviewSize = 90;
    // Micrometres per design unit.
    static constexpr std::int32_t kUnit = 100;
    // Steps read from a file, at most, per point the editor takes.
    static constexpr std::int32_t kStepsPerPoint = 3;
    static constexpr const char* kTooManyPointsPage = "htm://m25";
    static constexpr std::int32_t kMessageBoxKind = 1;
    // The colour of the stitch of a saved design.
    static constexpr std::uint8_t kRed = 255;
    static constexpr std::uint8_t kGreen = 30;
    static constexpr std::uint8_t kBlue = 150;

    // A missing design manager or design is an assertion; the converter then
    // loads and saves nothing. A null editor is taken as none.
    explicit CExpLoader(CUIStitchEditor* editor);
    ~CExpLoader() override;
    CExpLoader(const CExpLoader&) = delete;
    CExpLoader& operator=(const CExpLoader&) = delete;

    // The design from the editor, which imports the current pattern first.
    void prepareDesign();
    // The file's steps into the editor, which then applies them. False, the
    // editor as it was, when the file cannot be read or holds no stitch.
    bool loadIntoEditor(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node);
    bool storeDesign(const SDDI::CDeviceCatalogWriterRef& writer);
    // Counted previews of 90 x 90 pixels, or null.
    PARI::CParameterRef getPreview(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                   const PCC::CCatalogEntry& entry);
    PARI::CParameterRef getDesignPreview();
    // `EBY_DESIGN_COLOR_INFORMATION` of the design, or null.
    PARI::CParameterRef getColourInformation();

    // The design's stitches as (x, y) design units, for checks.
    std::vector<std::pair<float, float>> designStitches();
    bool hasDesign() const { return m_design != nullptr; }

private:
    PARI::CParameterRef previewOf(UEPI::ICombinedDesign* design);

    mutable std::mutex m_lock;
    UEPI::ICombinedDesign* m_design{nullptr};
    UICEby::CUICEbyCombinedDesign* m_preview{nullptr};
    CUIStitchEditor* m_editor{nullptr};
};

}  // namespace UICSew
