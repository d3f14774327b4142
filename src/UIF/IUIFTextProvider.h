// Text and number providers of the widgets' texts, and the provider of a fixed text.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include <cstdint>

namespace UIF {

class IUIFTextProvider : public IUIFReferenceCounted {
public:
    // The text to show (zero-terminated) or null.
    virtual const char* text() = 0;
};

class IUIFNumericValueProvider : public IUIFReferenceCounted {
public:
    virtual float value() = 0;
};

// With `copy` a non-empty text is copied into memory the provider owns (an
// empty or missing text gives null); without it the caller keeps the text alive.
class CUIFSimpleTextProvider : public IUIFTextProvider {
public:
    CUIFSimpleTextProvider(const char* text, bool copy);
    ~CUIFSimpleTextProvider() override;

    const char* text() override { return m_text; }

private:
    const char* m_text{nullptr};
    std::uint8_t m_owned{0};
};

}  // namespace UIF
