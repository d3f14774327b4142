// The "ParameterData" notification: id, limits and value text of each parameter of a set, in ascending id.
#pragma once

#include "ADX/CProxyCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PARI {
class CVariant;
class IParameterSet;
}  // namespace PARI

namespace ADX {

class CParameterData final : public CProxyCommand {
public:
    struct SEntry {
        std::uint32_t id{0};
        std::string min;
        std::string max;
        std::string value;
    };

    // Takes the id and the texts of the effective limits and value of every
    // parameter of `parameters`.
    explicit CParameterData(const PARI::IParameterSet& parameters);

    // One "Parameter" per entry: "Id", then "Min", "Max" and "Value", each
    // left out when its text is empty.
    void writeRecord(std::string& out) const override;

    // "true"/"false", the string itself, the variant's own text for long
    // and float ("5 ", "2.500000e+00 "), "unsupported" for other types; the
    // empty text when there is no variant.
    static std::string parameterValueText(const PARI::CVariant* value);

    const std::vector<SEntry>& getEntries() const { return m_entries; }

private:
    std::vector<SEntry> m_entries;
};

}  // namespace ADX
