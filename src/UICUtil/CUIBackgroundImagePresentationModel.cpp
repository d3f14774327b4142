/*
 * Supplies the theme's wallpaper as a shared picture that is loaded late and dropped on a style
 * change. Widgets pass through `setAuxiliaryState`, which puts the picture behind their foreground
 * or takes it away. A style notice releases the cached picture and tells the observers, and the
 * next `bitmapProvider` call loads the new one.
 */
#include "UICUtil/CUIBackgroundImagePresentationModel.h"

#include "UICUtil/GuiStyleCode.h"

#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include <string>

namespace UICUtil {

namespace {

CUIBackgroundImagePresentationModel* g_instance = nullptr;

}  // namespace

CUIBackgroundImagePresentationModel* CUIBackgroundImagePresentationModel::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new CUIBackgroundImagePresentationModel();
        g_instance->retain();
    }
    return g_instance;
}

bool CUIBackgroundImagePresentationModel::exists()
{
    return g_instance != nullptr;
}

void CUIBackgroundImagePresentationModel::releaseInstance()
{
    if (g_instance != nullptr) {
        g_instance->release();
    }
}

CUIBackgroundImagePresentationModel::CUIBackgroundImagePresentationModel()
{
    setListening(kGuiStyleParameterId, true);
}

CUIBackgroundImagePresentationModel::~CUIBackgroundImagePresentationModel()
{
    setListening(kGuiStyleParameterId, false);
    if (m_wallpaper != nullptr) {
        m_wallpaper->release();
    }
    // The pointer is cleared here and not in `releaseInstance`, so while others still hold
    // references `getInstance` keeps returning this same object.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

UIF::IUIFBitmapProvider* CUIBackgroundImagePresentationModel::bitmapProvider()
{
    std::int32_t code = 0;
    // Without a style code, or when loading gave null, nothing is cached and the next call tries
    // again.
    if (m_wallpaper == nullptr && currentStyleCode(code)) {
        const std::string path = wallpaperPath(code);
        // The path joins archive and member with a bar: "a.zip|b.png" splits into "a.zip" and
        // "b.png".
        const std::size_t bar = path.find('|');
        m_wallpaper = loadArchivePicture(path.substr(0, bar), path.substr(bar + 1));
    }
    return m_wallpaper;
}

void CUIBackgroundImagePresentationModel::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    UIF::CUIFVisualAspect* const aspect = widget != nullptr ? widget->currentVisualAspect() : nullptr;
    if (aspect == nullptr) {
        return;
    }
    const UIF::CUIFBitmapDescriptor* const foreground = aspect->findForegroundBitmap();
    if (foreground != nullptr && foreground->provider() != nullptr) {
        aspect->backgroundBitmap()->setProviderOnly(bitmapProvider());
    } else if (UIF::CUIFBitmapDescriptor* const background = aspect->findBackgroundBitmap()) {
        background->setProviderOnly(nullptr);
    }
}

void CUIBackgroundImagePresentationModel::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    if (m_wallpaper != nullptr) {
        m_wallpaper->release();
        m_wallpaper = nullptr;
    }
    // Notify after the old picture is dropped, so an observer that asks at once gets the new one.
    notifyObservers();
}

}  // namespace UICUtil
