// The serialisable thread-tension table "SWC_TTARegPractical": a map of float keys to float values under the attribute "Table".
#pragma once

#include "SWC/ISwcThreadTensionTable.h"

#include "SERI/IComplexType.h"

#include <cstdint>
#include <map>

namespace SWC {

// Kept for its stored form; its lookup only logs the keys and answers false.
class CSwcThreadTensionTable : public ISwcThreadTensionTable, public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "SWC_TTARegPractical";

    bool getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& aValue) override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

    std::map<float, float>& getTable() { return myTable; }

private:
    std::uint16_t myObjectId{1};
    std::map<float, float> myTable;
};

}  // namespace SWC
