#include "ADX/CCmdGetDeviceList.h"

#include "ADX/AdxRecords.h"
#include "ADX/CStorageAnswer.h"
#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"

#include <cstdio>

namespace ADX {

namespace {

std::string formatSpace(double bytes)
{
    // The largest double takes 309 digits.
    char text[400];
    std::snprintf(text, sizeof(text), "%.0f", bytes);
    return text;
}

}  // namespace

CCmdGetDeviceList::CCmdGetDeviceList(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdGetDeviceList::execute()
{
    SDDI::IDeviceMGR* devices = SDDI::IDeviceMGR::getInstance();
    if (devices == nullptr) {
        // No storage at all: an empty list.
        m_listed = true;
        notifyDone(0);
        return true;
    }
    if (CStorageAnswer* callback = makeCallback(kRequestDevices)) {
        devices->getKnownDevices(callback);
    }
    return true;
}

void CCmdGetDeviceList::onOwnAnswer(std::int32_t request, SStorageAnswer& answer)
{
    if (request != kRequestDevices || answer.devices == nullptr) {
        return;
    }
    SDDI::CDeviceEnumerator& list = *answer.devices;
    double myDesignFree = -1.0;
    for (list.begin(); list.hasMore();) {
        SDDI::ILogicDevice* device = list.next();
        if (device != nullptr && device->getName() == "MyDesign") {
            myDesignFree = device->getFreeSpace();
        }
    }
    for (list.begin(); list.hasMore();) {
        SDDI::ILogicDevice* device = list.next();
        if (device == nullptr) {
            continue;
        }
        SDeviceRecord record;
        record.name = device->getName();
        double freeSpace = record.name == "EmbroideryUserDesigns" ? myDesignFree : device->getFreeSpace();
        double totalSpace = device->getTotalSpace();
        if (freeSpace < 0) {
            record.available = false;
            freeSpace = 0;
        }
        if (totalSpace < 0) {
            record.available = false;
            totalSpace = 0;
        }
        record.freeSpace = formatSpace(freeSpace);
        record.totalSpace = formatSpace(totalSpace);
        m_devices.push_back(std::move(record));
    }
    answer.devices.reset();
    m_listed = true;
    notifyDone(0);
}

std::string CCmdGetDeviceList::getReply()
{
    if (!m_listed) {
        return CStorageCommand::getReply();
    }
    m_reply.clear();
    m_reply.reserve(80 * m_devices.size() + 20);
    const std::size_t list = beginRecord(m_reply, "DeviceList");
    for (const SDeviceRecord& record : m_devices) {
        const std::size_t device = beginRecord(m_reply, "Device");
        appendTextRecord(m_reply, "Name", record.name);
        appendTextRecord(m_reply, "Available", record.available ? "true" : "false");
        appendTextRecord(m_reply, "FreeSpace", record.freeSpace);
        appendTextRecord(m_reply, "TotalSpace", record.totalSpace);
        patchRecordLength(m_reply, device);
    }
    patchRecordLength(m_reply, list);
    return m_reply;
}

}  // namespace ADX
