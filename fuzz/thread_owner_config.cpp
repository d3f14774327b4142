// Fuzz target: the thread-owner configuration "ThreadOwnerData.xml" from outside, read by the thread manager's loader.

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "THM/CThreadMGR.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    // One manager for the run; without the file access it reads no file itself.
    static THM::CThreadMGR* manager = [] {
        THM::CThreadMGR::createInstance();
        return THM::CThreadMGR::getInstance();
    }();
    // The text reader wants a zero byte behind its input, as the file reader gives it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::IStreamer::ObjectList objects;
    SERI::CXMLENV2ObjStreamer streamer(reader, &objects);
    manager->loadConfiguration(streamer);

    // What the owners and the thread watchdog ask of the configuration.
    std::string report;
    manager->getConfigurationReport(report);
    std::uint32_t stackSize = 0;
    std::int32_t osPriority = 0;
    for (const char* name : {"UMS", "PAC", "WSP", "SYM", "WinThread", ""}) {
        manager->findConfiguration(name);
        manager->findThreadSettings(name, stackSize, osPriority);
    }
    return 0;
}
