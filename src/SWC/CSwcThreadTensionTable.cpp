/*
 * Streams the stored map for serialisation and answers every lookup with false, without consulting
 * the map.
 */
#include "SWC/CSwcThreadTensionTable.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "SERI/CSimpleMap.h"
#include "SERI/ISerContext.h"

namespace SWC {

bool CSwcThreadTensionTable::getCorrespondingThreadTensionValue(double aKey1, double aKey2, double& /*aValue*/)
{
    // The level is tested first so that the message text is not composed when Info is off; the
    // output argument stays untouched either way.
    if (CSwcThreadTensionInputs::isInfoTraced()) {
        CSwcThreadTensionInputs::traceInfo("CSwcThreadTensionTable::getCorrespondingThreadTensionValue( key1 = " +
                                           CSwcThreadTensionInputs::number(aKey1) +
                                           ", key2 = " + CSwcThreadTensionInputs::number(aKey2) + " )");
    }
    return false;
}

void CSwcThreadTensionTable::describe(SERI::ISerContext& context)
{
    SERI::CSimpleMap<std::map<float, float>> table("Table", myTable);
    context.streamCollection(table);
}

}  // namespace SWC
