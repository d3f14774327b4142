// Script command: loads a design file into a combined design of its own and sets variables of what it holds.
#pragma once

#include "CMDI/ICmd.h"
#include "EBYI/CEBYStitchCatalog.h"
#include "EBYI/IEBYStitchCatalog.h"
#include "UEPI/IUepCallbacks.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class OMThread;

namespace UEPI {
class ICombinedDesign;
}

namespace UEPCmd {

// "Path" is "DEVICE/folder/.../FILE", found as the embroidery load command
// finds it. The file is loaded into a new combined design of the design
// manager, which the command releases again. On success it sets "Designs",
// "Layers", "Stitches" (every needle penetration: the shown points that are
// no jump, trimmed ones too), "Jumps" (every other point) and
// the full extent "Left", "Right", "Bottom", "Top"; a file that is not found
// or not loaded fails it with an Error line naming the file. With "SvgPath"
// (a path below the data directory, not a system file) the design's picture
// is written there as SVG, without an outline; a picture that cannot be
// written fails the command with an Error line. "ScaleX" and "ScaleY"
// (factors, 1 by default; a factor that is not a number above 0 and at most
// 10 fails the command) scale the loaded design; when it then needs new
// stitches it is recalculated by the stitch processor before the figures are
// taken, and a failed recalculation fails the command. With "Characters" the
// file is added as an embroidery font whose glyphs are those characters in
// order (parameter 145), and "Text" is laid out from it before the figures
// are taken; without "Characters", a file whose entry marks it a font
// (parameter 46) is added as one with the entry's own characters. A design
// that is no font ignores "Text". The load runs on the
// storage device's thread, the recalculation's answers on the session's;
// the session waits for the report meanwhile.
class CCmdUEPLoadDesign : public CMDI::ICmd, public EBYI::IEBYStitchCatalog, private UEPI::IUepProgressCB {
public:
    static constexpr const char* kClassName = "CCmdUEPLoadDesign";

    CCmdUEPLoadDesign();
    ~CCmdUEPLoadDesign() override;

    const char* getClassName() const override { return kClassName; }
    // "Path", optional "SvgPath", "ScaleX", "ScaleY", "Characters" and "Text".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onDesignReader(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogEntryRef& entry) override;
    void onDesignLoaded() override;
    void onDesignLoadFailed(std::int32_t code) override;
    void onTimeout() override;

protected:
    void onCancel() override;

private:
    struct SFigures {
        std::int32_t designs{0};
        std::int32_t layers{0};
        std::int32_t stitches{0};
        std::int32_t jumps{0};
        std::int32_t left{0};
        std::int32_t right{0};
        std::int32_t bottom{0};
        std::int32_t top{0};
    };

    void fail();
    // The figures of `combined`, and its picture when one is asked for.
    void takeFigures(UEPI::ICombinedDesign& combined);
    // Success with the figures as variables, or the failure already decided.
    void report();
    void releaseCombined();
    // The recalculation's answers, on the device's thread.
    void progress(std::int32_t percent) override;
    void finished(bool success) override;
    // The picture of `combined` to `m_svgPath`; false, with an Error line, when it could not be written.
    bool writeSvg(UEPI::ICombinedDesign& combined);

    std::string m_path;
    std::string m_svgPath;
    std::string m_characters;
    std::string m_text;
    bool m_svgFailed{false};
    std::shared_ptr<EBYI::CEBYStitchCatalog> m_catalog;
    bool m_loaded{false};
    float m_scaleX{1.0F};
    float m_scaleY{1.0F};
    // The design being recalculated, held until the command ends.
    UEPI::ICombinedDesign* m_combined{nullptr};
    UEPI::IUepStopWorkCB* m_recalculation{nullptr};
    // The thread the command runs on; it takes the recalculation's answers.
    OMThread* m_sessionThread{nullptr};
    // Between the device's thread (loaded) and the session's (recalculated).
    std::mutex m_reportMutex;
    bool m_recalculating{false};
    bool m_loadReported{false};
    bool m_recalculationFailed{false};
    SFigures m_figures;
};

// Registers the design model's script commands by their class names.
void registerCommandCreators();

}  // namespace UEPCmd
