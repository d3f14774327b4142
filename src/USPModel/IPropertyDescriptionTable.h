// The documentation text of every pattern property, by parameter id.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

class IPropertyDescriptionTable {
public:
    // The text of the id, or the table's default text. The reference stays
    // valid until the entry is replaced or the table goes.
    virtual const std::string& getDescription(std::int32_t paramId) const = 0;
    virtual ~IPropertyDescriptionTable() = default;
};

}  // namespace USP
