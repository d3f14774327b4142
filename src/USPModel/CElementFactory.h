// Creates the elements and the other objects of an element tree by class name, for the processor.
#pragma once

#include "USPModel/IElementFactory.h"

namespace USP {

class CAction;
class CSegment;

// Every element it makes keeps it as its factory and reaches the error
// manager and the operand factory through it.
class CElementFactory : public IElementFactory {
public:
    CElementFactory(IElementErrorReporter& errorManager, IOperandFactory& operandFactory);

    // "Action", "Segment", "Pattern", "Combination", "PatternReference",
    // "ParameterSet" and "OperandMap", by exact name; null for any other.
    SERI::IComplexType* create(const char* className) override;
    CAction* createAction() override;
    CCombination* createCombination() override;
    CPattern* createPattern() override;
    CPatternReference* createPatternReference() override;
    CSegment* createSegment() override;
    IElementErrorReporter* getErrorManager() override { return m_errorManager; }
    IOperandFactory* getOperandFactory() override { return m_operandFactory; }

private:
    IElementErrorReporter* m_errorManager;
    IOperandFactory* m_operandFactory;
};

}  // namespace USP
