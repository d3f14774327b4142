/*
 * Joins the embroidery application to its window: the window object is made in `isReady`, built on
 * the screen at a run mode change, closed at deinitialisation and destroyed in `terminateThings`,
 * so closing and destroying are separate steps.
 */
#include "UIM43/CUISubAppEmbroidery.h"

#include "UIM43/CUIWinEmbroidery.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UIF/CUIFList.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kPreviewSize = 80;

}  // namespace

CUISubAppEmbroidery::CUISubAppEmbroidery() = default;

CUISubAppEmbroidery::~CUISubAppEmbroidery()
{
    stopDispatching();
}

bool CUISubAppEmbroidery::isReady()
{
    // A base class that is not ready ends the call before a window is made.
    if (!CUICEbyApp::isReady()) {
        return false;
    }
    m_window = std::make_unique<CUIWinEmbroidery>(this);
    return container().isReady();
}

void CUISubAppEmbroidery::initializeStep(UICI::CUIConfirmationToken* token)
{
    UIF::CUIFList::setGlobalOptionFlags(UIF::CUIFList::kOptionKeepControls, false);
    UICEby::SEmbroiderySettings settings;
    settings.firstFlag = true;
    settings.secondFlag = true;
    settings.previewWidth = kPreviewSize;
    settings.previewHeight = kPreviewSize;
    setEmbroiderySettings(settings);
    setFolderTextParameter(kCatalogNodeIndexId);
    // The settings are written before the container starts, and the token goes on to the
    // container, so nothing is released here.
    container().initialize(token);
}

void CUISubAppEmbroidery::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_window != nullptr) {
        m_window->close();
    }
    container().deinitialize(token);
}

void CUISubAppEmbroidery::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    CUICEbyApp::onRunModeChanged(runMode, subMode);
    if (m_window != nullptr) {
        m_window->createWindow(screenRootWidget());
    }
}

void CUISubAppEmbroidery::terminateThings()
{
    m_window.reset();
    CUICEbyApp::terminateThings();
}

}  // namespace UIM43
