// Creates operands, and element pointers, by their class name.
#pragma once

#include "USPModel/IOperandFactory.h"

namespace USP {

class IMachineDefaultFactory;

// Names come from files and host messages: an unknown one (and
// "LinkingOperation", which exists at run time only) answers null with an
// Error line on "USP". Every operand made is given this factory.
class COperandFactory : public IOperandFactory {
public:
    explicit COperandFactory(IMachineDefaultFactory* machineDefaults = nullptr) : m_machineDefaults(machineDefaults) {}

    SERI::IComplexType* create(const char* className) override;

private:
    IMachineDefaultFactory* m_machineDefaults{nullptr};
};

}  // namespace USP
