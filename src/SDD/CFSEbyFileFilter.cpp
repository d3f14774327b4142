#include "SDD/CFSEbyFileFilter.h"

namespace SDD {

bool CFSEbyFileFilter::isValid(const std::string& name, const PCC::CCatalogFolder* /*folder*/) const
{
    for (const char* ending : {".exp", ".dst", ".pes", ".pec", ".jef", ".pcs", ".sew", ".xxx"}) {
        if (endsWithNoCase(name, ending)) {
            return true;
        }
    }
    return false;
}

}  // namespace SDD
