/*
 * Answers two-key lookups from a one-axis correction table, which is handed with both keys to a
 * shared helper.
 */
#include "SWC/CSwcFakedTwoDimensionTable.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PDU/CCorrectionTable.h"
#include "TCSI/Assert.h"

namespace SWC {

CSwcFakedTwoDimensionTable::CSwcFakedTwoDimensionTable() = default;

// Defined here because unique_ptr needs the complete table type to delete it, and the header only
// forward-declares it.
CSwcFakedTwoDimensionTable::~CSwcFakedTwoDimensionTable() = default;

bool CSwcFakedTwoDimensionTable::initialize(const std::string& className)
{
    myTable = std::make_unique<PDU::CValueCorrection>(className, 1);
    TCSI::check(myTable != nullptr, "CSwcFakedTwoDimensionTable", 10);
    return true;
}

bool CSwcFakedTwoDimensionTable::getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& aValue)
{
    return CSwcThreadTensionInputs::lookUpTwoKeys(myTable.get(), aKey1, aKey2, aValue);
}

}  // namespace SWC
