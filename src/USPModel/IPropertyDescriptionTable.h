// The interface base of the property description tables.
#pragma once

namespace USP {

class IPropertyDescriptionTable {
public:
    virtual ~IPropertyDescriptionTable() = default;
};

}  // namespace USP
