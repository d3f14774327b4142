// The value text of a generic parameter adapter in the format its window gave, at most 29 characters.
#pragma once

#include "UIF/IUIFTextProvider.h"

#include <string>

namespace UICI {

class CUIGenericParamAdapter;

// Holds its adapter without a reference (a null adapter asserts); the
// adapter detaches it when it goes.
class CUIGenericParamTextProvider : public UIF::IUIFTextProvider {
public:
    explicit CUIGenericParamTextProvider(CUIGenericParamAdapter* adapter);
    const char* text() override;
    void markForReformat() { m_reformat = true; }
    void detach();

private:
    CUIGenericParamAdapter* m_adapter;
    std::string m_buffer;
    bool m_reformat{true};
};

}  // namespace UICI
