// The file filter of a storage device: which files of a folder become entries, and the ending of new names.
#pragma once

#include "PCC/IChildNodeValidator.h"

#include <string>

namespace SDD {

// This one accepts every name and adds no ending. The filters hold no state;
// a device owns its filter, the node factories of its folders only refer to it.
class CFSFileFilter : public PCC::IChildNodeValidator {
public:
    std::string getFileExtension() const override { return {}; }
    bool isValid(const std::string& name, const PCC::CCatalogFolder* folder) const override;

    // Whether `name` ends in `ending`, both lower-cased byte by byte; false
    // for an empty name. ".usd" alone ends in ".usd".
    static bool endsWithNoCase(const std::string& name, const std::string& ending);
};

}  // namespace SDD
