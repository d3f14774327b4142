#include "SDD/CFolderListing.h"

#include <cctype>

namespace SDD {

std::string CFolderListing::toLower(const std::string& text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

void CFolderListing::add(const std::string& name)
{
    m_names.emplace(toLower(name), name);
}

std::string CFolderListing::find(const std::string& name) const
{
    const auto [first, last] = m_names.equal_range(toLower(name));
    for (auto it = first; it != last; ++it) {
        if (it->second == name) {
            return name;
        }
    }
    return first != last ? first->second : std::string();
}

}  // namespace SDD
