/*
 * Keeps styles in a map keyed by name, which owns them and refuses duplicates.
 */
#include "UIF/CUIFKindStyles.h"

namespace UIF {

bool CUIFKindStyles::addNamedStyle(CUIFNamedStyle* style)
{
    std::unique_ptr<CUIFNamedStyle> owned(style);
    if (owned == nullptr) {
        return false;
    }
    // Copied out before `owned` is moved into the map entry.
    const std::string name = owned->name();
    return m_styles.emplace(name, std::move(owned)).second;
}

const CUIFNamedStyle* CUIFKindStyles::find(const std::string& name) const
{
    const auto it = m_styles.find(name);
    return it != m_styles.end() ? it->second.get() : nullptr;
}

}  // namespace UIF
