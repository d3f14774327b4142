// The one model of the chosen wallpaper: the wallpaper texture of the current theme, behind every widget whose look has a foreground picture.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFBitmapProvider.h"

namespace UICUtil {

// Made on the window thread by the first `getInstance`, which keeps one
// reference for the instance; `releaseInstance` (the resource factory's end)
// gives it back. A change of the style parameter drops the picture and
// notifies, so the next request reads the new wallpaper.
class CUIBackgroundImagePresentationModel : public UIF::CUIFDefaultPresentationModel,
                                            public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static CUIBackgroundImagePresentationModel* getInstance();
    static bool exists();
    static void releaseInstance();

    ~CUIBackgroundImagePresentationModel() override;

    // The wallpaper, read when it is first asked for and the style
    // parameter has a value; null while there is none.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The widget's current look shows the wallpaper as its background
    // while it has a foreground picture; otherwise its background has none.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIBackgroundImagePresentationModel"; }

private:
    CUIBackgroundImagePresentationModel();

    UIF::CUIFStreamedBitmapProvider* m_wallpaper{nullptr};
};

}  // namespace UICUtil
