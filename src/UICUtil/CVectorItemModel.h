// One offered value of a choice model as a list item shows it: picture, text and help page; the flags are the plain ones.
#pragma once

#include "UICUtil/CUIModelVectorParam.h"
#include "UICUtil/CVectorEntryLook.h"

#include "UIF/CUIFPresentationModel.h"

#include <string>

namespace UICUtil {

// Window thread only; its providers go with it.
class CUIModelVectorParam::CVectorItemModel : public UIF::CUIFDefaultPresentationModel {
public:
    CVectorItemModel(const PARI::CParameterRef& parameter, const std::string& bitmapPrefix,
                     const std::string& helpPrefix);

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The value's text (a text as it is, another value's text form
    // trimmed), none while the picture is shown.
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;

    const PARI::CParameterRef& parameter() const { return m_look.parameter(); }

private:
    CVectorEntryLook m_look;
};

}  // namespace UICUtil
