// Shared steps of the I/O point script commands: finding a point by name, session variables and the failure report.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>
#include <string>

namespace CMDI {
class ICmd;
}

namespace IOPI {

// The point registered under `name`, or null when no registry exists or the
// name is not registered. Asks `existsIOPoint` first, so a name from a script
// that names no point never writes the registry's warning.
IIOPoint* findRegisteredPoint(const std::string& name);

// `isAvailable` and `open` of `point`; a point that refuses is still used
// (its own operations then report the failure).
void openPoint(IIOPoint& point);

// Resolves `point` once: while it is null, the point registered under `name`
// cast with `cast` (null for a point of another kind), opened when `open` is
// set.
template <typename Point>
void resolvePoint(Point*& point, const std::string& name, Point* (*cast)(IIOPoint*), bool open = true)
{
    if (point != nullptr) {
        return;
    }
    point = cast(findRegisteredPoint(name));
    if (point != nullptr && open) {
        openPoint(*point);
    }
}

// Sets the session variable `name` of `command`'s session (the variable
// context is made when missing); nothing without a session.
void setSessionVariable(const CMDI::ICmd& command, const std::string& name, double value);
// The session variable `name` truncated toward zero; false when the session
// has no variable context or no such variable.
bool readSessionInteger(const CMDI::ICmd& command, const std::string& name, std::int32_t& value);
// "<class name>: <text>" at `level` on the command's channel, then the
// command fails.
void failWithText(CMDI::ICmd& command, const std::string& text, std::int32_t level);

}  // namespace IOPI
