// What the stepper benchmarks share: the shipped data files and the framework a stepper handler needs.
#pragma once

#include "support/BenchFramework.h"

#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CGlobalFactory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace benchsupport {

// The text of a file of the shipped data directory.
inline std::string shipped(const std::string& relativePath)
{
    std::ifstream file(std::string(VXK_SHIPPED_DATA) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Starts the framework, the message delivery and the I/O points with the ramp strategies, once per program.
inline void startStepperFramework(OSSLinux::COSServiceMGR* services)
{
    startFramework();
    OSSI::IOSServiceMGR::setInstance(services);
    MSGI::startMessageDelivery();
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
}

}  // namespace benchsupport
