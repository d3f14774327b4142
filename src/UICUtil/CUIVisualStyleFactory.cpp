#include "UICUtil/CUIVisualStyleFactory.h"

#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UICUtil/CUIModelFileContainerFile.h"
#include "UICUtil/VisualStyleSets.h"

#include "MMU/CGenericRcPtr.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/IFileContainer.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <cmath>
#include <memory>

namespace UICUtil {

namespace {

constexpr const char* kCUIVisualStyleFactorySource = "CUIVisualStyleFactory";
constexpr int kCloseLine = 160;

// The whole screen is drawn again with the styles now current.
void postWholeRedraw()
{
    PegMessageQueue* const queue = PegThing::messageQueue();
    PegPresentationManager* const presentation = PegThing::presentation();
    if (queue != nullptr && presentation != nullptr) {
        queue->post(PegMessage(PegMsg::kDraw, presentation));
    }
}

}  // namespace

using CModelStyles = CUIVisualStyleFactory::CModelStyles;

CModelStyles::CModelStyles() : CUIModelFileContainer(kWallpapersArchive, kThumbnailPattern)
{
    setListening(kGuiStyleId, true);
}

CModelStyles::~CModelStyles()
{
    setListening(kGuiStyleId, false);
}

float CModelStyles::value()
{
    std::int32_t style = 0;
    return PARI::getLongParameterValue(kGuiStyleId, style) ? static_cast<float>(style) : -1.0f;
}

void CModelStyles::setValue(float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    sendMsgPARChangeParameter(kGuiStyleId, static_cast<std::int32_t>(value));
}

void CModelStyles::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    notifyObservers();
}

CUIVisualStyleFactory::CUIVisualStyleFactory()
{
    // A provider without a name: the bitmap cache does not hold it.
    m_wallpaper = new UIF::CUIFStreamedBitmapProvider();
    m_wallpaper->retain();
    m_sets.emplace(kPlainSetName, buildPlainStyleSet());
    m_sets.emplace(kWallpaperSetName, buildWallpaperStyleSet(m_wallpaper));
    setListening(kGuiStyleId, true);
}

CUIVisualStyleFactory::~CUIVisualStyleFactory()
{
    setListening(kGuiStyleId, false);
    UIF::CUIFWidget::setWidgetStyler(nullptr);
    m_sets.clear();
    m_wallpaper->release();
}

void CUIVisualStyleFactory::close()
{
    VXK_CHECK(false, kCUIVisualStyleFactorySource, kCloseLine);
}

UIF::CUIFStyleSheet* CUIVisualStyleFactory::styleSet(const std::string& name) const
{
    const auto found = m_sets.find(name);
    return found != m_sets.end() ? found->second.get() : nullptr;
}

void CUIVisualStyleFactory::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!PARI::isParameterValueSet(parameter) || parameter->getId() != kGuiStyleId) {
        return;
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (value->isNumeric()) {
        selectStyle(value->getLong());
    }
}

std::string CUIVisualStyleFactory::wallpaperBaseName(const std::string& thumbnail)
{
    const std::size_t mark = thumbnail.rfind('_');
    return mark != std::string::npos ? thumbnail.substr(0, mark) : std::string();
}

bool CUIVisualStyleFactory::loadWallpaper(SERI::IFileContainer& archive, const std::string& thumbnail)
{
    const std::string base = wallpaperBaseName(thumbnail);
    if (base.empty()) {
        return false;
    }
    for (const char* type : {"gif", "png"}) {
        const std::string member = base + "." + type;
        const std::uint32_t size = archive.getMemberSize(member);
        if (size == 0) {
            continue;
        }
        m_wallpaper->unload();
        if (m_wallpaper->initFromReader(
                std::make_unique<CUIBitmapStreamFactory::CStreamReader>(archive.openMember(member), size, type))) {
            m_wallpaperType = type;
            return true;
        }
        return false;
    }
    return false;
}

void CUIVisualStyleFactory::selectStyle(std::int32_t value)
{
    MMU::CRcPtr<SERI::IFileContainer> archive =
        SERI::IFileContainer::CFactory::instance().openContainer(kWallpapersArchive);
    if (!archive) {
        return;
    }
    std::string thumbnail;
    {
        // A list of its own, released before the picture is read.
        auto* styles = new CModelStyles();
        styles->retain();
        if (value >= 0 && static_cast<std::size_t>(value) < styles->fileCount()) {
            thumbnail = styles->fileAt(static_cast<std::size_t>(value))->name();
        }
        styles->release();
    }
    const bool loaded = !thumbnail.empty() && loadWallpaper(*archive, thumbnail);
    archive.reset();
    if (!loaded) {
        m_wallpaper->unload();
        m_wallpaperType.clear();
    }
    m_current = loaded ? kWallpaperSetName : kPlainSetName;
    UIF::CUIFStyleSheet* sheet = styleSet(m_current);
    if (sheet == nullptr) {
        m_current = kPlainSetName;
        sheet = styleSet(m_current);
    }
    UIF::CUIFWidget::setWidgetStyler(sheet);
    postWholeRedraw();
}

}  // namespace UICUtil
