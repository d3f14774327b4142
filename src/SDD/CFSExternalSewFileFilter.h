// The file filter of the sewing card: sewing data and the design formats sewing can use; new files get ".usd".
#pragma once

#include "SDD/CFSFileFilter.h"

namespace SDD {

class CFSExternalSewFileFilter : public CFSFileFilter {
public:
    std::string getFileExtension() const override { return ".usd"; }
    bool isValid(const std::string& name, const PCC::CCatalogFolder* folder) const override;
};

}  // namespace SDD
