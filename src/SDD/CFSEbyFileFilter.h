// The file filter of the embroidery card: the embroidery design formats; new designs get ".exp".
#pragma once

#include "SDD/CFSFileFilter.h"

namespace SDD {

class CFSEbyFileFilter : public CFSFileFilter {
public:
    std::string getFileExtension() const override { return ".exp"; }
    bool isValid(const std::string& name, const PCC::CCatalogFolder* folder) const override;
};

}  // namespace SDD
