/*
 * Swaps the object id of the one selected element and keeps the previous id in the "OldId"
 * argument for undo(). Both directions write to whatever is selected when they run, so the same
 * element must be selected again before an undo. An apply() has to come first, since the
 * constructor creates no "OldId".
 */
#include "USP/CECsetElementId.h"

#include "USPModel/AElement.h"

#include <cstdint>
#include <limits>

namespace USP {

namespace {

constexpr const char* kNewId = "NewId";
constexpr const char* kOldId = "OldId";

bool isObjectId(std::int32_t value)
{
    // The range is 0 to 65535: without this check a cast would turn 65536 into 0 and -1 into
    // 65535.
    return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
}

}  // namespace

CECsetElementId::CECsetElementId(IUspManager& manager) : AEditCommand(manager, "set element id")
{
    setArgument(CArgumentRef(new CArgument(kNewId, std::int32_t{0})));
}

bool CECsetElementId::checkState()
{
    if (!hasOneSelectedElement()) {
        return false;
    }
    const std::int32_t level = getSelectedElement()->getLevel();
    return level == kLevelCombination || level == kLevelPattern;
}

bool CECsetElementId::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECsetElementId::apply()");
        return false;
    }
    std::int32_t id = 0;
    // An object id has 16 bits; a wider value would be cut silently.
    if (!readLong(kNewId, id) || !isObjectId(id)) {
        reportError(kErrorInvalidArguments, "CECsetElementId::apply()");
        return false;
    }
    AElement* element = getSelectedElement();
    if (element == nullptr) {
        return false;
    }
    // The old id must be stored before the new one is set; in the other order undo() would read
    // back the new id.
    setArgument(CArgumentRef(new CArgument(kOldId, static_cast<std::int32_t>(element->getObjectId()))));
    element->setObjectId(static_cast<std::uint16_t>(id));
    return true;
}

bool CECsetElementId::undo()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECsetElementId::undo() --> ! canApply()");
        return false;
    }
    std::int32_t id = 0;
    if (!readLong(kOldId, id) || !isObjectId(id)) {
        reportError(kErrorInvalidArguments, "CECsetElementId::undo()");
        return false;
    }
    AElement* element = getSelectedElement();
    if (element == nullptr) {
        return false;
    }
    element->setObjectId(static_cast<std::uint16_t>(id));
    return true;
}

}  // namespace USP
