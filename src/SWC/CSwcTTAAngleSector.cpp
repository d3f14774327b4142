/*
 * Serves one direction sector's correction table, which `initialize` creates under the class name
 * that the constructor builds from the index. Until then there is no table, and lookups answer
 * false and leave the output untouched.
 */
#include "SWC/CSwcTTAAngleSector.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PDU/CCorrectionTable.h"
#include "TCSI/Assert.h"

namespace SWC {

bool ISwcTTAAngleSector::getCorrespondingThreadTensionValue(double /*aKey*/, double& /*aValue*/)
{
    TCSI::check(false, "ISwcTTAAngleSector", 10);
    return false;
}

CSwcTTAAngleSector::CSwcTTAAngleSector(std::int32_t index)
    : myIndex(index), myClassName("SWC_TTA_" + std::to_string(index) + "_AngleSector")
{
}

CSwcTTAAngleSector::~CSwcTTAAngleSector() = default;

void CSwcTTAAngleSector::describe(SERI::ISerContext& /*context*/)
{
    // The values are stored with the correction table of the same class name.
}

bool CSwcTTAAngleSector::initialize()
{
    // Index 3, for example, opens "SWC_TTA_3_AngleSector". A second call replaces the table, so
    // pointers got earlier from `getTable` must not be kept.
    myTable = std::make_unique<PDU::CValueCorrection>(myClassName, 1);
    TCSI::check(myTable != nullptr, "CSwcTTAAngleSector", 20);
    return true;
}

bool CSwcTTAAngleSector::setEmphasisFromParameter(const PARI::CParameterRef& aParameter)
{
    double value = 0.0;
    if (!CSwcThreadTensionInputs::getValue(aParameter, value)) {
        return false;
    }
    // The answer tells only whether the parameter had a value; without a table the emphasis stays
    // as it was.
    if (myTable != nullptr) {
        CSwcThreadTensionInputs::setAxisEmphasis(static_cast<float>(myTable->correct(value)));
    }
    return true;
}

bool CSwcTTAAngleSector::getCorrespondingThreadTensionValue(double aKey, double& aValue)
{
    if (myTable == nullptr) {
        return false;
    }
    aValue = myTable->correct(aKey);
    return true;
}

}  // namespace SWC
