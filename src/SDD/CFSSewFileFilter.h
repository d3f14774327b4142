// The file filter of the internal sewing device: sewing data (".usd").
#pragma once

#include "SDD/CFSFileFilter.h"

namespace SDD {

class CFSSewFileFilter : public CFSFileFilter {
public:
    std::string getFileExtension() const override { return ".usd"; }
    bool isValid(const std::string& name, const PCC::CCatalogFolder* folder) const override;
};

}  // namespace SDD
