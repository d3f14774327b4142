// Decides which names belong in a folder (the file filters of the devices).
#pragma once

#include <string>

namespace PCC {

class CCatalogFolder;

class IChildNodeValidator {
public:
    virtual ~IChildNodeValidator() = default;
    // The ending accepted (".usd"); empty when every name is.
    virtual std::string getFileExtension() const = 0;
    virtual bool isValid(const std::string& name, const CCatalogFolder* folder) const = 0;
};

}  // namespace PCC
