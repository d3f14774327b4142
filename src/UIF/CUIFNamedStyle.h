// The looks a style sheet gives widgets of one name: one visual aspect per state number.
#pragma once

#include "UIF/CUIFVisualAspect.h"

#include <cstdint>
#include <map>
#include <string>

namespace UIF {

class CUIFWidget;

class CUIFNamedStyle {
public:
    explicit CUIFNamedStyle(std::string name);
    ~CUIFNamedStyle();
    CUIFNamedStyle(const CUIFNamedStyle&) = delete;
    CUIFNamedStyle& operator=(const CUIFNamedStyle&) = delete;

    // Enters `aspect` under its state number (retained); false when that
    // state is present already.
    bool addAspect(CUIFVisualAspect* aspect);
    // Copies the stored settings of the widget's state into the widget's
    // aspect of that state (colours in use, a frame style other than 0, the
    // bitmaps' draw modes and providers); texts stay.
    void applyTo(CUIFWidget* widget) const;

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::map<std::int32_t, CUIFVisualAspect*> m_aspects;
};

}  // namespace UIF
