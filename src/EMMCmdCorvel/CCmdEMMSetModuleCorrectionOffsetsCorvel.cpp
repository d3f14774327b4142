/*
 * Writes the correction offsets now in effect into two byte arrays, one for X and one for Y, at
 * the entry of the attached hoop. Each array is copied, changed in one byte and sent as a change
 * request, so the current parameter value is not edited in place.
 */
#include "EMMCmdCorvel/CCmdEMMSetModuleCorrectionOffsetsCorvel.h"

#include "BTI/CByteArray.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmd/CDesignParameters.h"
#include "EMMCmdCorvel/CEbyHoopPositionOffsets.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>

namespace EMMCmdCorvel {

void CCmdEMMSetModuleCorrectionOffsetsCorvel::doExecute()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    const std::int32_t hardwareId = hoop != nullptr ? hoop->getHardwareId() : 0;
    // Ids count from 1; without a hoop object the id is 0 and neither array is touched.
    if (hardwareId > 0) {
        storeOffset(CEbyHoopPositionOffsets::kHoopPositionXOffsetsId,
                    EMMCmd::CDesignParameters::kModuleCorrectionOffsetXId, hardwareId);
        storeOffset(CEbyHoopPositionOffsets::kHoopPositionYOffsetsId,
                    EMMCmd::CDesignParameters::kModuleCorrectionOffsetYId, hardwareId);
    }
    notifySuccessful();
}

void CCmdEMMSetModuleCorrectionOffsetsCorvel::storeOffset(std::int32_t arrayId, std::int32_t offsetId,
                                                          std::int32_t hardwareId)
{
    const PARI::CParameterRef parameter = PARI::getParameter(arrayId);
    if (!PARI::isParameterValueSet(parameter)) {
        return;
    }
    const PARI::CVariant* value = parameter->getValue();
    // The entry index is the id less one, so id 3 needs an array of at least three bytes and uses
    // index 2.
    if (value == nullptr || !value->isByteArray() ||
        value->getByteArray().getSize() < static_cast<std::uint32_t>(hardwareId)) {
        return;
    }
    BTI::CByteArray bytes(value->getByteArray());
    // The limit makes the value fit a signed byte: 200 is stored as 127, and -5 as the byte 251.
    const std::int32_t offset = std::clamp(EMMCmd::CDesignParameters::longOr(offsetId, 0), -kMaxOffset, kMaxOffset);
    bytes.getData()[hardwareId - 1] = static_cast<std::uint8_t>(static_cast<std::int8_t>(offset));
    const PARI::CVariantRef changed(new PARI::CVariant(std::move(bytes)));
    sendMsgPARChangeParameter(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(arrayId), changed.get())));
}

}  // namespace EMMCmdCorvel
