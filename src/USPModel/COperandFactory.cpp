/*
 * Turns a class name into a new object by searching a fixed table for an exact, case-sensitive
 * match. Operands get their factory pointers before they are returned, so whoever reads their
 * content next finds them set. The caller receives a raw pointer, or null if no object was made.
 */
#include "USPModel/COperandFactory.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CHeightOfOperation.h"
#include "USPModel/CMachineControlLink.h"
#include "USPModel/CPropertyOperation.h"
#include "USPModel/CWidthOfOperation.h"
#include "USPModel/ElementTrace.h"

#include <cstring>
#include <string>

namespace USP {

namespace {

using OperandMaker = IOperand* (*)();

struct SOperandName {
    const char* className;
    OperandMaker make;
};

// Gives each class a plain function of one common type for the table; T needs a default
// constructor and must derive from IOperand.
template <typename T> IOperand* makeOperand()
{
    return new T();
}

// A class without a row here cannot be created by name. The names differ from the C++ names in
// places: "ControlOperation" makes a CControlLink.
constexpr SOperandName kOperandNames[] = {
    {"ConstantOperation", &makeOperand<CConstantOperation>},
    {"ControlOperation", &makeOperand<CControlLink>},
    {"MachineControlOperation", &makeOperand<CMachineControlLink>},
    {"ReferencingOperation", &makeOperand<CReferencingOperation>},
    {"PropertyOperation", &makeOperand<CPropertyOperation>},
    {"HeightOfOperation", &makeOperand<CHeightOfOperation>},
    {"WidthOfOperation", &makeOperand<CWidthOfOperation>},
    {"SumOperation", &makeOperand<CSumOperation>},
    {"DifferenceOperation", &makeOperand<CDifferenceOperation>},
    {"ProductOperation", &makeOperand<CProductOperation>},
    {"DivisionOperation", &makeOperand<CDivisionOperation>},
    {"NegativeOperation", &makeOperand<CNegativeOperation>},
    {"ConditionalOperation", &makeOperand<CConditionalOperation>},
    {"BiggerOrEqualOperation", &makeOperand<CBiggerOrEqualOperation>},
    {"BiggerOperation", &makeOperand<CBiggerOperation>},
    {"EqualOperation", &makeOperand<CEqualOperation>},
    {"SmallerOperation", &makeOperand<CSmallerOperation>},
    {"SmallerOrEqualOperation", &makeOperand<CSmallerOrEqualOperation>},
};

}  // namespace

SERI::IComplexType* COperandFactory::create(const char* className)
{
    if (className == nullptr) {
        traceElementError("COperandFactory: no class name");
        return nullptr;
    }
    // Handled apart from the table because an element pointer is no IOperand and takes no operand
    // factory.
    if (std::strcmp(className, "ElementPointer") == 0) {
        return new CElementPointer();
    }
    for (const SOperandName& entry : kOperandNames) {
        if (std::strcmp(className, entry.className) == 0) {
            IOperand* operand = entry.make();
            operand->setOperandFactory(this);
            // Only machine control links take this second pointer, which is null if the factory
            // was constructed without one.
            if (auto* machineLink = dynamic_cast<CMachineControlLink*>(operand)) {
                machineLink->setMachineDefaultFactory(m_machineDefaults);
            }
            return operand;
        }
    }
    traceElementError(std::string("COperandFactory: unknown operand class ") + className);
    return nullptr;
}

}  // namespace USP
