// The built-in documentation of the pattern properties: which features each one switches on, and how.
#pragma once

#include "USPModel/IPropertyDescriptionTable.h"

#include <cstdint>
#include <map>
#include <string>

namespace USP {

// A text is a run of feature blocks: a separator line, the feature's id,
// title and level, the activating properties, the control links and the
// state outputs; every line ends with CR LF. Nothing parses the texts.
class CDefaultPropertyDescriptionTable : public IPropertyDescriptionTable {
public:
    // Enters the built-in texts.
    CDefaultPropertyDescriptionTable();

    const std::string& getDescription(std::int32_t paramId) const override;
    // Replaces the id's text, if it has one.
    void setDescription(std::int32_t paramId, const std::string& text);

    std::size_t size() const { return m_descriptions.size(); }
    static const std::string& getDefaultText();

private:
    std::map<std::int32_t, std::string> m_descriptions;
};

}  // namespace USP
