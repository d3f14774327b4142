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
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/ILetteringData.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IUepMGR.h"

#include <memory>

namespace UEPCmd {

namespace {

constexpr std::uint8_t kKindStitch = 0;
constexpr std::uint16_t kParamFontCharacters = 145;

}  // namespace

CCmdUEPLoadDesign::CCmdUEPLoadDesign() : m_catalog(EBYI::CEBYStitchCatalog::make())
{
}

CCmdUEPLoadDesign::~CCmdUEPLoadDesign()
{
    m_catalog->cancel();
}

void CCmdUEPLoadDesign::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Path", m_path));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("SvgPath", m_svgPath, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Characters", m_characters, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Text", m_text, {}));
}

void CCmdUEPLoadDesign::doExecute()
{
    m_loaded = false;
    m_svgFailed = false;
    m_figures = SFigures{};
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
    if (reader.isNull() || entry.isNull()) {
        return;
    }
    UEPI::IUepMGR* manager = UEPI::IUepMGR::getInstance();
    UEPI::ICombinedDesign* combined = manager != nullptr ? manager->createCombinedDesign() : nullptr;
    if (combined == nullptr) {
        return;
    }
    combined->addRef();
    UEPI::IDesign* loaded = nullptr;
    if (m_characters.empty()) {
        loaded = combined->loadDesignFile(*reader, *entry, 0);
    } else {
        PARI::CReadParamSet properties;
        properties.insertParameter(
            PARI::CParameterRef(new PARI::CParameter(kParamFontCharacters, new PARI::CVariant(m_characters))));
        loaded = combined->loadAndAddLetteringDesign(*reader, &properties, 0);
        UEPI::ILetteringData* lettering = loaded != nullptr ? loaded->getLetteringData() : nullptr;
        if (lettering != nullptr) {
            lettering->setText(m_text.c_str());
        }
    }
    if (loaded != nullptr) {
        m_loaded = true;
        m_figures.designs = combined->getDesignCount();
        UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = combined->getStopLayerIterator();
        m_figures.layers = layers.isNull() ? 0 : layers->getCount();
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> points = combined->getStitchIterator();
        for (UEPI::IStitchCoord* point = points.isNull() ? nullptr : points->next(); point != nullptr;
             point = points->next()) {
            if (point->getKind() == kKindStitch && point->hasFlags(UEPI::IStitchCoord::kShownFlag)) {
                ++m_figures.stitches;
            } else if (!point->isNeedlePointKind()) {
                ++m_figures.jumps;
            }
        }
        UEPI::CDesignExtent extent;
        combined->getExtent(extent, false);
        m_figures.left = extent.getLeft();
        m_figures.right = extent.getRight();
        m_figures.bottom = extent.getBottom();
        m_figures.top = extent.getTop();
        if (!m_svgPath.empty()) {
            m_svgFailed = !writeSvg(*combined);
        }
    }
    combined->release();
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

void CCmdUEPLoadDesign::onDesignLoaded()
{
    if (!m_loaded) {
        fail();
        return;
    }
    if (m_svgFailed) {
        notifyFailed();
        return;
    }
    // The session waits for this command's report: nothing else uses its variables meanwhile.
    CMDI::CCmdSession* session = getSession();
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
    m_catalog = EBYI::CEBYStitchCatalog::make();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUEPLoadDesign>();
}

}  // namespace UEPCmd
