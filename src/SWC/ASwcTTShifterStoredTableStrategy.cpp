/*
 * Holds two tables and a plain pointer to the one that answers two-key lookups. The pointer starts
 * at the map table and moves to the stored table once initializeTables has loaded it, so that call
 * has to come before the two-key lookups. The one-key lookup uses neither table and goes to the
 * practical table of the configuration.
 */
#include "SWC/ASwcTTShifterStoredTableStrategy.h"

#include "SWC/CSwcFakedTwoDimensionTable.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/CSwcThreadTensionTable.h"

#include "TCSI/Assert.h"

namespace SWC {

// The class name is kept as a pointer, so its text must outlive the object. myActiveTable is set
// from myMapTable and must stay declared after it.
ASwcTTShifterStoredTableStrategy::ASwcTTShifterStoredTableStrategy(const CSwcConfiguration* configuration,
                                                                   const char* className)
    : ISwcThreadTensionShifter(configuration),
      myClassName(className),
      myMapTable(std::make_unique<CSwcThreadTensionTable>()),
      myFakedTable(std::make_unique<CSwcFakedTwoDimensionTable>()),
      myActiveTable(myMapTable.get())
{
    TCSI::check(myMapTable != nullptr && myFakedTable != nullptr, "ASwcTTShifterStoredTableStrategy", 10);
}

// Defined where the table types are complete, as the unique_ptr members need to delete them.
ASwcTTShifterStoredTableStrategy::~ASwcTTShifterStoredTableStrategy() = default;

bool ASwcTTShifterStoredTableStrategy::initializeTables()
{
    // On failure the active pointer is left as it was, which after construction is the map table.
    if (!myFakedTable->initialize(myClassName)) {
        return false;
    }
    myActiveTable = myFakedTable.get();
    return true;
}

bool ASwcTTShifterStoredTableStrategy::getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& aValue)
{
    return myActiveTable->getCorrespondingThreadTensionValue(aKey1, aKey2, aValue);
}

bool ASwcTTShifterStoredTableStrategy::getCorrespondingThreadTensionValue(double aKey, double& aValue)
{
    return CSwcThreadTensionInputs::lookUpOneKey(CSwcThreadTensionInputs::practicalTable(getConfiguration()), aKey,
                                                 aValue);
}

bool ASwcTTShifterStoredTableStrategy::reservedTableQuery()
{
    TCSI::check(false, "ASwcTTShifterStoredTableStrategy", 20);
    return false;
}

void ASwcTTShifterStoredTableStrategy::describe(SERI::ISerContext& /*context*/)
{
    // The values are stored with the correction table of the same class name.
}

}  // namespace SWC
