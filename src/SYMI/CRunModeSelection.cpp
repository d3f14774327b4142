/*
 * Turns a configured list of names into ids and answers whether a mode belongs to the selection.
 * Both parsers share one helper and differ in the lookup function and the pair of members they
 * hand it. Selecting all is kept as a flag beside an empty id list, so the membership tests accept
 * either a match in the list or the flag.
 */
#include "SYMI/CRunModeSelection.h"

#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace SYMI {

namespace {

using FindId = std::int32_t (*)(std::string_view name);

// The result is a view into the caller's text and must not outlive it; text made of blanks alone
// gives an empty view.
std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The common part of both parsers; `what` names the kind in the error line.
bool parseNames(std::string_view text, FindId findId, const char* what, bool& all, std::vector<std::int32_t>& ids)
{
    ids.clear();
    if (text.empty() || text == "*") {
        all = true;
        return true;
    }
    all = false;
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing comma yields one last, empty item:
    // "Sewing," has size 7, start becomes 7, and the empty name is reported as not valid.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view item = trimBlanks(text.substr(start, end - start));
        const std::int32_t id = findId(item);
        if (id >= 0) {
            ids.push_back(id);
        } else if (TCSI::isTraceLevelEnabled(TCSI::Channel::SYMI, TCSI::kError)) {
            TCSI::trace(TCSI::Channel::SYMI, TCSI::kError, TCSI::kDefault,
                        std::string(what) + ": " + std::string(item) + " is not a valid " + what + "!");
        }
        start = end + 1;
    }
    return !ids.empty() || all;
}

}  // namespace

bool CRunModeSelection::parseRunModes(std::string_view text)
{
    return parseNames(text, &findRunModeId, "RunMode", m_allRunModes, m_runModes);
}

bool CRunModeSelection::parseSubModes(std::string_view text)
{
    return parseNames(text, &findSubModeId, "SubMode", m_allSubModes, m_subModes);
}

bool CRunModeSelection::containsRunMode(std::int32_t runMode) const
{
    return std::find(m_runModes.begin(), m_runModes.end(), runMode) != m_runModes.end() || m_allRunModes;
}

bool CRunModeSelection::containsSubMode(std::int32_t subMode) const
{
    return std::find(m_subModes.begin(), m_subModes.end(), subMode) != m_subModes.end() || m_allSubModes;
}

}  // namespace SYMI
