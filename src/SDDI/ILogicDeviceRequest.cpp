/*
 * Gives the two requests a provider may leave out their default answers.
 */
#include "SDDI/ILogicDeviceRequest.h"

#include "SDDI/ILogicDeviceClientCB.h"

namespace SDDI {

void ILogicDeviceRequest::changeCatalogFolder(const PCC::CCatalogFolderRef& /*folder*/,
                                              const CCountedParamSetRef& /*properties*/, ILogicDeviceClientCB* cb)
{
    // Without a callback nobody is told of the error.
    if (cb != nullptr) {
        cb->logicDeviceError();
    }
}

double ILogicDeviceRequest::getTotalUserSpace()
{
    return getTotalSpace();
}

}  // namespace SDDI
