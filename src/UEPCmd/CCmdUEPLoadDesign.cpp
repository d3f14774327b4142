/*
 * Loads a design on the storage device's thread, scales and recalculates it when asked, and
 * reports its figures as script variables. `doExecute` starts the load, `onDesignReader` builds
 * the combined design, and `onDesignLoaded` or `finished`, whichever comes last, calls `report`.
 * The two threads meet in `m_recalculating` and `m_loadReported`, which settle under
 * `m_reportMutex` who reports. A failure found on the way is kept in a flag until then.
 */
#include "UEPCmd/CCmdUEPLoadDesign.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmdFactory.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"
#include "FSAI/SystemFiles.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/CDesignTransformation.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/ILetteringData.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IUepMGR.h"
#include "oxf/OMThread.h"

#include <cmath>
#include <memory>
#include <mutex>

namespace UEPCmd {

namespace {

// Scale factors a script may ask for.
constexpr float kLargestScale = 10.0F;
// How long a recalculation may take before the command gives up.
constexpr std::int32_t kRecalculationTimeoutMs = 60000;

bool isValidScale(float scale)
{
    // `isfinite` turns away NaN and infinity. The range excludes 0 and includes the limit: 0.5 and
    // 10 pass, while 0, -1 and 10.5 fail.
    return std::isfinite(scale) && scale > 0.0F && scale <= kLargestScale;
}
constexpr std::uint16_t kParamFontCharacters = 145;
constexpr std::uint16_t kParamIsFontFile = 46;

// True when the entry's properties mark it an embroidery font ("EBY_IS_FONT_FILE" above 0).
bool isFontFile(const PCC::CCatalogEntry& entry)
{
    const PARI::CReadParamSet properties = entry.getProperties();
    const PARI::CParameter* const kind = properties.find(kParamIsFontFile);
    const PARI::CVariant* const value = kind != nullptr ? kind->getValue() : nullptr;
    if (value == nullptr) {
        return false;
    }
    // A boolean counts as it stands and a number only above 0, so true and 1 mark a font, while 0
    // and a value of any other type do not.
    return value->isBool() ? value->getBool() : value->isNumeric() && value->getLong() > 0;
}

}  // namespace

CCmdUEPLoadDesign::CCmdUEPLoadDesign() : m_catalog(EBYI::CEBYStitchCatalog::make())
{
}

CCmdUEPLoadDesign::~CCmdUEPLoadDesign()
{
    m_catalog->cancel();
    releaseCombined();
}

void CCmdUEPLoadDesign::describe(SERI::ISerContext& context)
{
    // Only "Path" is required. The defaults of the others mean "not asked for" later on: an empty
    // "SvgPath" writes no picture, and factors of 1 skip the transformation.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Path", m_path));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("SvgPath", m_svgPath, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<float>("ScaleX", m_scaleX, 1.0F));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<float>("ScaleY", m_scaleY, 1.0F));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Characters", m_characters, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Text", m_text, {}));
}

void CCmdUEPLoadDesign::doExecute()
{
    m_loaded = false;
    m_svgFailed = false;
    m_figures = SFigures{};
    releaseCombined();
    m_recalculating = false;
    m_loadReported = false;
    m_recalculationFailed = false;
    // Noted here because `onDesignReader` runs on the device's thread and could not find out the
    // session's thread by itself.
    m_sessionThread = OMThread::getCurrentThread();
    if (!isValidScale(m_scaleX) || !isValidScale(m_scaleY)) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "CCmdUEPLoadDesign: ScaleX and ScaleY must be numbers above 0 and at most 10");
        notifyFailed();
        return;
    }
    if (!m_svgPath.empty() && FSAI::isSystemFile(m_svgPath)) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "CCmdUEPLoadDesign: " + m_svgPath + " is a system file");
        notifyFailed();
        return;
    }
    if (!m_catalog->loadDesign(m_path, this, false)) {
        fail();
    }
}

void CCmdUEPLoadDesign::onDesignReader(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogEntryRef& entry)
{
    // The early returns up to the failed load leave `m_loaded` false; `report` later turns that
    // into the failure with its Error line.
    if (reader.isNull() || entry.isNull()) {
        return;
    }
    UEPI::IUepMGR* manager = UEPI::IUepMGR::getInstance();
    UEPI::ICombinedDesign* combined = manager != nullptr ? manager->createCombinedDesign() : nullptr;
    if (combined == nullptr) {
        return;
    }
    // This reference belongs to the command. Each way out below releases it, except the
    // recalculation, where `m_combined` takes it over until `releaseCombined`.
    combined->addRef();
    UEPI::IDesign* loaded = nullptr;
    if (!m_characters.empty()) {
        PARI::CReadParamSet properties;
        properties.insertParameter(
            PARI::CParameterRef(new PARI::CParameter(kParamFontCharacters, new PARI::CVariant(m_characters))));
        loaded = combined->loadAndAddLetteringDesign(*reader, &properties, 0);
    } else if (isFontFile(*entry)) {
        // A font of the machine's storage brings its characters along.
        loaded = combined->loadAndAddLetteringDesign(*reader, *entry, 0);
    } else {
        loaded = combined->loadDesignFile(*reader, *entry, 0);
    }
    UEPI::ILetteringData* lettering = loaded != nullptr ? loaded->getLetteringData() : nullptr;
    if (lettering != nullptr) {
        lettering->setText(m_text.c_str());
    }
    if (loaded == nullptr) {
        combined->release();
        return;
    }
    m_loaded = true;
    // Scaling has to come before the question whether new stitches are needed, since the new size
    // may be what makes them necessary.
    if (m_scaleX != 1.0F || m_scaleY != 1.0F) {
        UEPI::CDesignTransformation scaling;
        scaling.scale(m_scaleX, m_scaleY);
        combined->transform(scaling);
    }
    if (combined->needsRecalculation()) {
        // The answers come as events of the session's thread: the device's
        // thread may end with the load.
        OMThread* context = m_sessionThread;
        if (context == nullptr || context == OMThread::getMainThread()) {
            TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                        "CCmdUEPLoadDesign: no thread to recalculate " + m_path + " on");
            m_recalculationFailed = true;
            combined->release();
            return;
        }
        m_combined = combined;
        {
            const std::lock_guard<std::mutex> guard(m_reportMutex);
            // Set before `recalculate` is called: with the flag still false, `finished` would drop
            // the answer and `onDesignLoaded` would report figures that were not taken yet.
            m_recalculating = true;
        }
        combined->setRecalculationContext(context);
        startTimeout(kRecalculationTimeoutMs);
        m_recalculation = combined->recalculate(this);
        return;
    }
    takeFigures(*combined);
    combined->release();
}

void CCmdUEPLoadDesign::takeFigures(UEPI::ICombinedDesign& combined)
{
    m_figures.designs = combined.getDesignCount();
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = combined.getStopLayerIterator();
    m_figures.layers = layers.isNull() ? 0 : layers->getCount();
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> points = combined.getStitchIterator();
    // Every needle penetration counts as a stitch, a trimmed one too; every
    // other point is a move without one.
    for (UEPI::IStitchCoord* point = points.isNull() ? nullptr : points->next(); point != nullptr;
         point = points->next()) {
        if (point->isNeedlePointKind()) {
            ++m_figures.stitches;
        } else {
            ++m_figures.jumps;
        }
    }
    UEPI::CDesignExtent extent;
    combined.getExtent(extent, false);
    m_figures.left = extent.getLeft();
    m_figures.right = extent.getRight();
    m_figures.bottom = extent.getBottom();
    m_figures.top = extent.getTop();
    if (!m_svgPath.empty()) {
        // A failed picture does not stop the work here; the flag makes `report` fail the command.
        m_svgFailed = !writeSvg(combined);
    }
}

bool CCmdUEPLoadDesign::writeSvg(UEPI::ICombinedDesign& combined)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::unique_ptr<FSAI::IWriter> writer(access != nullptr ? access->createWriter(m_svgPath, true) : nullptr);
    // The file counts as written only once it holds every byte.
    const bool written = writer != nullptr && combined.exportSvg(writer.get(), {}) && writer->commit();
    if (!written) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "CCmdUEPLoadDesign: " + m_svgPath + " not written");
    }
    return written;
}

void CCmdUEPLoadDesign::progress(std::int32_t /*percent*/)
{
}

void CCmdUEPLoadDesign::finished(bool success)
{
    // A timeout or a release has already cleared the flag, so a late answer, or one given from
    // inside `stopWork`, ends here.
    if (!m_recalculating) {
        return;
    }
    m_recalculation = nullptr;
    if (success && m_combined != nullptr) {
        takeFigures(*m_combined);
    } else {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "CCmdUEPLoadDesign: " + m_path + " not recalculated");
        m_recalculationFailed = true;
    }
    // The design stays held until the command ends: its relays are still on the stack.
    bool reportNow = false;
    {
        const std::lock_guard<std::mutex> guard(m_reportMutex);
        m_recalculating = false;
        // If the load was reported first, this is true and the report goes out from here. If the
        // recalculation ends first, it is false, and `onDesignLoaded` then finds `m_recalculating`
        // false and reports itself.
        reportNow = m_loadReported;
    }
    if (reportNow) {
        report();
    }
}

void CCmdUEPLoadDesign::onDesignLoaded()
{
    {
        const std::lock_guard<std::mutex> guard(m_reportMutex);
        m_loadReported = true;
        if (m_recalculating) {
            // The recalculation reports when it has finished.
            return;
        }
    }
    report();
}

void CCmdUEPLoadDesign::report()
{
    // The command may have ended in the meantime, by the timeout for instance; a second result
    // must not follow.
    if (!isRunning()) {
        return;
    }
    if (!m_loaded) {
        fail();
        return;
    }
    // Both failures wrote their Error line where they were found, so `fail`, which would add "not
    // loaded", is not used.
    if (m_svgFailed || m_recalculationFailed) {
        notifyFailed();
        return;
    }
    // The session waits for this command's report: nothing else uses its variables meanwhile.
    CMDI::CCmdSession* session = getSession();
    // Without a session or a variable context no variable is set, and the command still succeeds.
    if (CMDI::CCmdSession::CVariableContext* context =
            session != nullptr ? session->getVariableContext(true) : nullptr) {
        context->setVariable("Designs", m_figures.designs);
        context->setVariable("Layers", m_figures.layers);
        context->setVariable("Stitches", m_figures.stitches);
        context->setVariable("Jumps", m_figures.jumps);
        context->setVariable("Left", m_figures.left);
        context->setVariable("Right", m_figures.right);
        context->setVariable("Bottom", m_figures.bottom);
        context->setVariable("Top", m_figures.top);
    }
    notifySuccessful();
}

void CCmdUEPLoadDesign::onTimeout()
{
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                "CCmdUEPLoadDesign: " + m_path + " not recalculated in time");
    if (m_recalculating && m_recalculation != nullptr) {
        // Cleared before `stopWork`, so that a `finished` called from inside it does not take
        // figures or report.
        m_recalculating = false;
        m_recalculation->stopWork();
    }
    m_recalculating = false;
    m_recalculation = nullptr;
    notifyFailed();
}

void CCmdUEPLoadDesign::releaseCombined()
{
    // The work is stopped before the design it works on is released below. Calling this with
    // nothing held does no harm, which `doExecute` relies on at the start of a run.
    if (m_recalculating && m_recalculation != nullptr) {
        m_recalculating = false;
        m_recalculation->stopWork();
    }
    m_recalculating = false;
    m_recalculation = nullptr;
    if (m_combined != nullptr) {
        m_combined->release();
        m_combined = nullptr;
    }
}

void CCmdUEPLoadDesign::onDesignLoadFailed(std::int32_t /*code*/)
{
    fail();
}

void CCmdUEPLoadDesign::fail()
{
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault, "CCmdUEPLoadDesign: " + m_path + " not loaded");
    notifyFailed();
}

void CCmdUEPLoadDesign::onCancel()
{
    m_catalog->cancel();
    releaseCombined();
    // The cancelled catalog is replaced, so that the next `doExecute` starts its load on a fresh
    // one.
    m_catalog = EBYI::CEBYStitchCatalog::make();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUEPLoadDesign>();
}

}  // namespace UEPCmd
