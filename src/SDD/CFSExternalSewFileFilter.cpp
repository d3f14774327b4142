#include "SDD/CFSExternalSewFileFilter.h"

namespace SDD {

bool CFSExternalSewFileFilter::isValid(const std::string& name, const PCC::CCatalogFolder* /*folder*/) const
{
    for (const char* ending : {".usd", ".exp", ".dst"}) {
        if (endsWithNoCase(name, ending)) {
            return true;
        }
    }
    return false;
}

}  // namespace SDD
