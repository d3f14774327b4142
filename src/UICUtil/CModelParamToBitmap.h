// A presentation model whose picture, text and help page follow the value of one text parameter (the current needle's picture, for one).
#pragma once

#include "UICUtil/CUIBitmapStreamFactory.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace UIF {
class CUIFLoadableBitmapProvider;
}

namespace UICUtil {

// Text: the parameter's effective value (a text as it is, another value
// written as text); picture: the bitmap named base name + text, when the
// factory finds one (white transparent); help page: help prefix + text
// (the base name when no prefix is given). None of them while the parameter
// has no value or its text is empty. Every change of the parameter drops
// the three and tells the observers, so a widget asks again. Made on the
// window thread, where it listens.
class CUIBitmapStreamFactory::CModelParamToBitmap
    : public UIF::CUIFPresentationModel,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public UIF::CUIFModelCB {
public:
    CModelParamToBitmap(std::int32_t parameterId, std::string bitmapBase, const char* helpPrefix = nullptr);
    ~CModelParamToBitmap() override;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;
    bool isEnabled() override { return true; }
    bool isVisible() override;
    // No picture is available for the current text.
    bool hasNoBitmap();
    // The effective value is a text, the DEFAULT layer holds a text, and the two differ.
    bool isModified();

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CModelParamToBitmap"; }

private:
    // The parameter's value as text; empty when it has none.
    std::string currentText() const;
    void dropResults();

    std::int32_t m_parameterId;
    std::string m_bitmapBase;
    std::string m_helpPrefix;
    UIF::IUIFTextProvider* m_text{nullptr};
    UIF::CUIFLoadableBitmapProvider* m_bitmap{nullptr};
    std::optional<std::string> m_helpPage;
    bool m_bitmapLooked{false};
};

}  // namespace UICUtil
