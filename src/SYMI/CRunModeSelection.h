// A set of run modes and sub-modes, given in configuration as lists of names.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace SYMI {

// Written as "Sewing, Setup" or "*" (an empty text selects all as well).
class CRunModeSelection {
public:
    CRunModeSelection() = default;

    // Replace the run-mode (sub-mode) list from a comma-separated text of
    // names. A name that is none is reported on "SYMI" and skipped. True when
    // something is selected.
    bool parseRunModes(std::string_view text);
    bool parseSubModes(std::string_view text);

    bool containsRunMode(std::int32_t runMode) const;
    bool containsSubMode(std::int32_t subMode) const;

    bool isAllRunModes() const { return m_allRunModes; }
    bool isAllSubModes() const { return m_allSubModes; }
    const std::vector<std::int32_t>& getRunModes() const { return m_runModes; }
    const std::vector<std::int32_t>& getSubModes() const { return m_subModes; }

private:
    bool m_allRunModes{false};
    std::vector<std::int32_t> m_runModes;
    bool m_allSubModes{false};
    std::vector<std::int32_t> m_subModes;
};

}  // namespace SYMI
