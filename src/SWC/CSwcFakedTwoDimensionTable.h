// A two-key table laid out on the one axis of a stored value-correction table, rows of key 1 at a stride of 10.
#pragma once

#include "SWC/ISwcThreadTensionTable.h"

#include <memory>
#include <string>

namespace PDU {
class CValueCorrection;
}

namespace SWC {

// The correction table is made, and filled from the stored object of the
// same class name, by `initialize`; until then a lookup answers false.
class CSwcFakedTwoDimensionTable : public ISwcThreadTensionTable {
public:
    CSwcFakedTwoDimensionTable();
    ~CSwcFakedTwoDimensionTable() override;

    bool initialize(const std::string& className);
    bool getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& aValue) override;

    const PDU::CValueCorrection* getTable() const { return myTable.get(); }

private:
    std::unique_ptr<PDU::CValueCorrection> myTable;
};

}  // namespace SWC
