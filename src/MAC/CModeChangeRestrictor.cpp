/*
 * Decides whether a run-mode change may go ahead: the starting mode selects an entry, and the flag
 * at the target's index gives the answer. For loading, describe() hands the map to the serializer
 * together with this object, whose create() builds the entries a stream names. isAllowed() only
 * reads, so the map has to be loaded or filled through setEntry() first.
 */
#include "MAC/CModeChangeRestrictor.h"

#include "SERI/CComplexMap.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <string>

namespace MAC {

void CModeChangeRestrictor::CWhiteListEntry::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CSimpleCollection("ToModes", m_toModes));
}

void CModeChangeRestrictor::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexMap("WhiteMap", m_whiteMap, this));
}

SERI::IComplexType* CModeChangeRestrictor::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CWhiteListEntry::kClassName) == 0) {
        return new CWhiteListEntry();
    }
    // The class name comes from the configuration file: the map reports the
    // value it could not read and leaves it out.
    TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                std::string("MACConfig: unexpected class in WhiteMap: ") + (className != nullptr ? className : ""));
    return nullptr;
}

bool CModeChangeRestrictor::isAllowed(std::int32_t from, std::int32_t to) const
{
    // The range is checked before the cast: 65536 cut to 16 bits would become 0 and find the entry
    // of run mode 0.
    const auto found =
        from >= 0 && from <= 0xFFFF ? m_whiteMap.find(static_cast<std::uint16_t>(from)) : m_whiteMap.end();
    if (found == m_whiteMap.end() || found->second == nullptr) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "MACConfig: run mode is missing in config:" + std::to_string(from));
        return false;
    }
    const std::vector<std::uint16_t>& toModes = found->second->getToModes();
    if (to < 0 || static_cast<std::size_t>(to) >= toModes.size()) {
        // The list is configuration: a short one refuses the change instead
        // of stopping the program.
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault,
                    "MACConfig: run mode " + std::to_string(to) + " is missing in the ToModes of run mode " +
                        std::to_string(from));
        return false;
    }
    // With the flags 1, 0, 1, target 2 is allowed and target 1 refused; target 3 was already
    // turned away above.
    return toModes[static_cast<std::size_t>(to)] != 0;
}

void CModeChangeRestrictor::setEntry(std::uint16_t from, std::vector<std::uint16_t> toModes)
{
    // An entry already stored for this run mode is replaced and destroyed.
    m_whiteMap[from] = std::make_unique<CWhiteListEntry>(std::move(toModes));
}

}  // namespace MAC
