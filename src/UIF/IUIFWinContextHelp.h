// What a help window is to the context help: its kit object, the model of the page it shows and the model that
// tells whether a page has been chosen.
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

class PegThing;

namespace UIF {

class IUIFBitmapProvider;
class CUIFSimpleTextProvider;

class IUIFWinContextHelp {
public:
    // The chosen page: its name as text, and the bitmap of that name.
    class CModelHelp : public CUIFDefaultPresentationModel {
    public:
        ~CModelHelp() override;

        // Fetched and kept on the first call.
        IUIFBitmapProvider* bitmapProvider() override;
        // A copy of the page name, held by the model until the next call; null without a page.
        IUIFTextProvider* textProvider() override;
        // Not copied: the caller keeps the text alive.
        void setPageName(const char* page) { m_pageName = page; }
        const char* pageName() const { return m_pageName; }

    private:
        const char* m_pageName{nullptr};
        IUIFBitmapProvider* m_bitmapProvider{nullptr};
        CUIFSimpleTextProvider* m_textProvider{nullptr};
    };

    IUIFWinContextHelp();
    virtual ~IUIFWinContextHelp();
    IUIFWinContextHelp(const IUIFWinContextHelp&) = delete;
    IUIFWinContextHelp& operator=(const IUIFWinContextHelp&) = delete;

    // The kit object that shows the help.
    virtual PegThing* helpWindow() = 0;

    // The help model shows `page` (not copied) and the help-shown value becomes 1.
    void setHelpPage(const char* page);
    CModelHelp* helpModel() const { return m_helpModel; }
    CUIFValueModel* helpShownModel() const { return m_helpShownModel; }

private:
    CModelHelp* m_helpModel{nullptr};
    CUIFValueModel* m_helpShownModel{nullptr};
};

}  // namespace UIF
