#include "SDD/CFSSewFileFilter.h"

namespace SDD {

bool CFSSewFileFilter::isValid(const std::string& name, const PCC::CCatalogFolder* /*folder*/) const
{
    for (const char* ending : {".usd"}) {
        if (endsWithNoCase(name, ending)) {
            return true;
        }
    }
    return false;
}

}  // namespace SDD
