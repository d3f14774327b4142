// The value text of a generic parameter adapter that was given no format.
#pragma once

#include "UIF/IUIFTextProvider.h"

#include <string>

namespace UICI {

class CUIGenericParamAdapter;

// Holds its adapter without a reference (a null adapter asserts); the
// adapter detaches it when it goes.
class CValueTextProvider : public UIF::IUIFTextProvider {
public:
    explicit CValueTextProvider(CUIGenericParamAdapter* adapter);
    const char* text() override;
    void markForReformat() { m_reformat = true; }
    void detach();

private:
    CUIGenericParamAdapter* m_adapter;
    std::string m_buffer;
    bool m_reformat{true};
};

}  // namespace UICI
