// What an offered value of a choice model shows: its picture by a name prefix, its text and its help page.
#pragma once

#include "PARI/CParameter.h"

#include <optional>
#include <string>

namespace UIF {
class CUIFLoadableBitmapProvider;
class IUIFTextProvider;
}  // namespace UIF

namespace UICUtil {

// Holds the entry's parameter (the value parameter's id with the offered
// value as DEFAULT, no limits) and the providers it made, which it releases
// when it goes. Window thread only.
class CVectorEntryLook {
public:
    // Empty prefixes count as none.
    CVectorEntryLook(PARI::CParameterRef parameter, std::string bitmapPrefix, std::string helpPrefix);
    ~CVectorEntryLook();
    CVectorEntryLook(const CVectorEntryLook&) = delete;
    CVectorEntryLook& operator=(const CVectorEntryLook&) = delete;

    // The picture prefix + value text when the resources hold it (white is
    // transparent), made once; none without a prefix or value, and none
    // until the resources have it (asked again on the next call).
    UIF::CUIFLoadableBitmapProvider* bitmapProvider();
    // None while the picture is there; else the value's text (made once),
    // none for an empty text.
    UIF::IUIFTextProvider* textProvider(const std::string& text);
    // The help prefix (else the picture prefix) + value text, worked out
    // once; null without a prefix or value.
    const char* helpPage();

    const PARI::CParameterRef& parameter() const { return m_parameter; }
    // The offered value (null when the entry has none).
    const PARI::CVariant* value() const;
    // The value as text (empty without one).
    std::string text() const;

private:
    PARI::CParameterRef m_parameter;
    std::string m_bitmapPrefix;
    std::string m_helpPrefix;
    std::optional<std::string> m_helpText;
    UIF::CUIFLoadableBitmapProvider* m_bitmap{nullptr};
    UIF::IUIFTextProvider* m_text{nullptr};
};

}  // namespace UICUtil
