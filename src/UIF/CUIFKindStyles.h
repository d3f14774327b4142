// The named styles a style sheet holds for one widget kind.
#pragma once

#include "UIF/CUIFNamedStyle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace UIF {

class CUIFKindStyles {
public:
    explicit CUIFKindStyles(std::int32_t kind) : m_kind(kind) {}

    // Takes `style` over; false (and `style` deleted) when its name is present.
    bool addNamedStyle(CUIFNamedStyle* style);
    // Null when no style has the name (compared byte by byte).
    const CUIFNamedStyle* find(const std::string& name) const;

    std::int32_t kind() const { return m_kind; }

private:
    std::int32_t m_kind;
    std::map<std::string, std::unique_ptr<CUIFNamedStyle>> m_styles;
};

}  // namespace UIF
