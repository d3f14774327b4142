#include "EMMCmdCorvel/CEbyHoopPositionOffsets.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace EMMCmdCorvel {

void CEbyHoopPositionOffsets::apply(std::int32_t index)
{
    publish(kHoopPositionXOffsetsId, kModuleCorrectionOffsetXId, index);
    publish(kHoopPositionYOffsetsId, kModuleCorrectionOffsetYId, index);
}

bool CEbyHoopPositionOffsets::readOffset(std::int32_t arrayId, std::int32_t index, std::int32_t& offset)
{
    const PARI::CParameterRef parameter = PARI::getParameter(arrayId);
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value == nullptr || !value->isByteArray()) {
        return false;
    }
    const BTI::CByteArray& bytes = value->getByteArray();
    if (index < 1 || static_cast<std::uint32_t>(index) > bytes.getSize()) {
        return false;
    }
    offset = static_cast<std::int8_t>(bytes.getData()[index - 1]);
    return true;
}

void CEbyHoopPositionOffsets::publish(std::int32_t arrayId, std::int32_t offsetId, std::int32_t index)
{
    std::int32_t offset = 0;
    if (!readOffset(arrayId, index, offset)) {
        return;
    }
    const PARI::CVariantRef value(new PARI::CVariant(offset));
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(offsetId), value.get())));
}

}  // namespace EMMCmdCorvel
