#include "SDD/SDDEvents.h"

#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

MMU_DEFINE_POOLED_CLASS(SDD::evSDDgetKnownDevices, "evSDDgetKnownDevices", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDregisterNotificationCB, "evSDDregisterNotificationCB", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDunregisterNotificationCB, "evSDDunregisterNotificationCB", 32);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDActivate, "evSDDActivate", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDCreateFolder, "evSDDCreateFolder", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDOpenCatalog, "evSDDOpenCatalog", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDOpenCatalogPF, "evSDDOpenCatalogPF", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDOpenReader, "evSDDOpenReader", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDOpenWriter, "evSDDOpenWriter", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDPassivate, "evSDDPassivate", 32);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDregisterObserver, "evSDDregisterObserver", 32);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDgetDeviceByName, "evSDDgetDeviceByName", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDRegisterDevice, "evSDDRegisterDevice", 64);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDCreateEntry, "evSDDCreateEntry", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDdeleteFolder, "evSDDdeleteFolder", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDdeleteEntry, "evSDDdeleteEntry", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDChangeCatalogEntry, "evSDDChangeCatalogEntry", 16);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDMakeUniqueName, "evSDDMakeUniqueName", 8);
MMU_DEFINE_POOLED_CLASS(SDD::evSDDChangeCatalogFolder, "evSDDChangeCatalogFolder", 16);

namespace SDD {

TCSI::COutsideDoor& outsideRequestDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::SDD, "Storage request");
    return door;
}

}  // namespace SDD
