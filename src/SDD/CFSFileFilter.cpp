#include "SDD/CFSFileFilter.h"

#include <cctype>

namespace SDD {

bool CFSFileFilter::isValid(const std::string& /*name*/, const PCC::CCatalogFolder* /*folder*/) const
{
    return true;
}

bool CFSFileFilter::endsWithNoCase(const std::string& name, const std::string& ending)
{
    if (name.empty() || ending.size() > name.size()) {
        return false;
    }
    const std::size_t start = name.size() - ending.size();
    for (std::size_t index = 0; index < ending.size(); ++index) {
        if (std::tolower(static_cast<unsigned char>(name[start + index])) !=
            std::tolower(static_cast<unsigned char>(ending[index]))) {
            return false;
        }
    }
    return true;
}

}  // namespace SDD
