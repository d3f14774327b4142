#include "ADX/CStorageAnswer.h"

#include "ADX/CStorageCommand.h"
#include "SDDI/CDeviceEnumerator.h"

namespace ADX {

void CStorageAnswer::deliver(SStorageAnswer& answer)
{
    m_command->takeAnswer(m_request, answer);
    delete this;
}

void CStorageAnswer::deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Devices;
    answer.devices = std::move(devices);
    deliver(answer);
}

void CStorageAnswer::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Device;
    answer.device = device;
    deliver(answer);
}

void CStorageAnswer::logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::CatalogChanged;
    answer.folder = folder;
    deliver(answer);
}

void CStorageAnswer::logicDeviceError()
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Error;
    deliver(answer);
}

void CStorageAnswer::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Entry;
    answer.entry = entry;
    deliver(answer);
}

void CStorageAnswer::logicDeviceReceiveEntryName(const std::string& name)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::EntryName;
    answer.name = name;
    deliver(answer);
}

void CStorageAnswer::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Folder;
    answer.folder = folder;
    deliver(answer);
}

void CStorageAnswer::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Reader;
    answer.reader = reader;
    deliver(answer);
}

void CStorageAnswer::logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer)
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Writer;
    answer.writer = writer;
    deliver(answer);
}

void CStorageAnswer::logicDeviceSuccess()
{
    SStorageAnswer answer;
    answer.kind = SStorageAnswer::EKind::Success;
    deliver(answer);
}

}  // namespace ADX
