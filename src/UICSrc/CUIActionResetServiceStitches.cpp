#include "UICSrc/CUIActionResetServiceStitches.h"

#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace UICSrc {

std::int32_t CUIActionResetServiceStitches::findEmptyEntry()
{
    for (std::int32_t id = kFirstEntryId; id <= kLastEntryId; ++id) {
        if (!PARI::isParameterValueSet(PARI::getParameter(id))) {
            return id;
        }
    }
    return 0;
}

void CUIActionResetServiceStitches::run(float /*context*/)
{
    const std::int32_t id = findEmptyEntry();
    if (id == 0) {
        return;
    }
    // The box's loop may take away the widget that holds this action.
    const bool held = referenceCount() > 0;
    if (held) {
        retain();
    }
    const PARI::CParameterRef entry(
        new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(std::string())));
    const std::int32_t answer = UICUtil::IUIWinMsgBox::show(kBoxTypeEdit, "", entry, nullptr, "");
    const PARI::CVariant* const text = PARI::isParameterValueSet(entry) ? entry->getValue() : nullptr;
    if (answer == UICUtil::IUIWinMsgBox::kConfirmed && text != nullptr && text->isString() &&
        !text->getString().empty()) {
        sendMsgPARChangeParameter(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(text->getString()))));
        sendMsgPARChangeParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(successorOf(id)))));
        sendMsgPARChangeParameter(kStitchesOverMaintenanceId, std::int32_t{0});
    }
    if (held) {
        release();
    }
}

}  // namespace UICSrc
