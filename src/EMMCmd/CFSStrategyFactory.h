// Makes the embroidery thread-tension calculation and its strategies by their stored class names.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace EMMStrategiesNG {

// One per process, made on first use and never deleted. Any other class
// name comes from stored data: it is an Error line and makes nothing.
class CFSStrategyFactory : public SERI::IComplexTypeFactory {
public:
    static CFSStrategyFactory& getInstance();

    SERI::IComplexType* create(const char* className) override;

private:
    CFSStrategyFactory() = default;
};

}  // namespace EMMStrategiesNG
