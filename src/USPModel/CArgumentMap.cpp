/*
 * Keeps arguments in a map keyed by their own names, so setting a second argument of the same name
 * replaces the first.
 */
#include "USPModel/CArgumentMap.h"

#include <utility>

namespace USP {

CArgumentRef CArgumentMap::getArgument(const std::string& name) const
{
    const auto it = m_arguments.find(name);
    return it != m_arguments.end() ? it->second : CArgumentRef();
}

void CArgumentMap::setArgument(CArgumentRef argument)
{
    if (!argument) {
        return;
    }
    const std::string name = argument->getName();
    m_arguments[name] = std::move(argument);
}

void CArgumentMap::removeArgument(const std::string& name)
{
    m_arguments.erase(name);
}

void CArgumentMap::updateFrom(const CArgumentMap& other)
{
    if (&other == this) {
        return;
    }
    // Walks this map's entries and swaps values in place; names found only in the other map are
    // not added.
    for (auto& [name, argument] : m_arguments) {
        const CArgumentRef replacement = other.getArgument(name);
        if (replacement) {
            argument = replacement;
        }
    }
}

}  // namespace USP
