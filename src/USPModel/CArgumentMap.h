// The named arguments of the pattern editing machinery, each held counted under its own name.
#pragma once

#include "USPModel/CArgument.h"

#include <map>
#include <string>

namespace USP {

class CArgumentMap {
public:
    // Null when there is no argument of the name; no entry is made.
    CArgumentRef getArgument(const std::string& name) const;
    // Under the argument's own name, replacing what was there; null changes nothing.
    void setArgument(CArgumentRef argument);
    void removeArgument(const std::string& name);
    // Entries of this map whose name the other has take the other's argument.
    void updateFrom(const CArgumentMap& other);

    std::size_t size() const { return m_arguments.size(); }

private:
    std::map<std::string, CArgumentRef> m_arguments;
};

}  // namespace USP
