// The common part of the two thread-tension shifters that look a stored two-key table up: the tables, the class name they load by, and the lookups.
#pragma once

#include "SWC/ISwcThreadTensionShifter.h"

#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>

namespace SWC {

class CSwcFakedTwoDimensionTable;
class CSwcThreadTensionTable;
class ISwcThreadTensionTable;

// Until `initializeTables` the active table is the map table, which answers
// no lookup; afterwards it is the stored correction table of the class name.
class ASwcTTShifterStoredTableStrategy : public ISwcThreadTensionShifter, public SERI::IComplexType {
public:
    ~ASwcTTShifterStoredTableStrategy() override;

    // Loads the stored table of the class name and makes it the active one.
    bool initializeTables();

    // The two-key lookup through the active table.
    virtual bool getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& aValue);
    // The one-key lookup on the practical table of the sewing configuration.
    virtual bool getCorrespondingThreadTensionValue(double aKey, double& aValue);
    // Not for use: asserts.
    virtual bool reservedTableQuery();

    const char* getClassName() const override { return myClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

protected:
    ASwcTTShifterStoredTableStrategy(const CSwcConfiguration* configuration, const char* className);

    const char* myClassName;
    std::uint16_t myObjectId{1};
    bool myIsFirstUpdate{true};
    double myLastStitchWidth{0.0};
    double myLastStitchLength{0.0};
    std::unique_ptr<CSwcThreadTensionTable> myMapTable;
    std::unique_ptr<CSwcFakedTwoDimensionTable> myFakedTable;
    ISwcThreadTensionTable* myActiveTable{nullptr};
};

}  // namespace SWC
