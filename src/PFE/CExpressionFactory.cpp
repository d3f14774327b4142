#include "PFE/CExpressionFactory.h"

#include "PFE/CAttribute.h"
#include "PFE/CClutch.h"
#include "PFE/CDFlipflop.h"
#include "PFE/CDerivation.h"
#include "PFE/CMonoflop.h"
#include "PFE/CRandom.h"
#include "PFE/CRotor.h"
#include "PFE/CombinationalExpressions.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>
#include <cstring>

namespace PFE {

namespace {

template <typename T> SERI::IComplexType* make()
{
    return new T();
}

class CKindEntry {
public:
    const char* className{nullptr};
    CExpressionFactory::Creator creator{nullptr};
};

// In the order of comparison. The points and items are made by the
// emulator's point and item classes; until they are added their names are
// known but not made.
constexpr std::array kKinds{
    CKindEntry{"ExpressionReference", &make<CExpressionReference>},
    CKindEntry{"BinaryOutputItem", nullptr},
    CKindEntry{"BinaryInputItem", nullptr},
    CKindEntry{"FloatingOutputItem", nullptr},
    CKindEntry{"FloatingInputItem", nullptr},
    CKindEntry{"RoundOutputItem", nullptr},
    CKindEntry{"RoundInputItem", nullptr},
    CKindEntry{"DigitalInputPoint", nullptr},
    CKindEntry{"DigitalInputPointWithAutoDelete", nullptr},
    CKindEntry{"DigitalOutputPoint", nullptr},
    CKindEntry{"AnalogInputPoint", nullptr},
    CKindEntry{"AnalogOutputPoint", nullptr},
    CKindEntry{"FloatingToDigitalConversion", &make<CFloatingToDigitalConversion>},
    CKindEntry{"DigitalToFloatingConversion", &make<CDigitalToFloatingConversion>},
    CKindEntry{"ConstantExpression", &make<CConstantExpression>},
    CKindEntry{"Addition", &make<CAddition>},
    CKindEntry{"AEqualBComparsion", &make<CAEqualBComparsion>},
    CKindEntry{"AGreaterThanBComparsion", &make<CAGreaterThanBComparsion>},
    CKindEntry{"ALessThanBComparsion", &make<CALessThanBComparsion>},
    CKindEntry{"Condition", &make<CCondition>},
    CKindEntry{"Conjunction", &make<CConjunction>},
    CKindEntry{"DFlipflop", &make<CDFlipflop>},
    CKindEntry{"Disjunction", &make<CDisjunction>},
    CKindEntry{"Division", &make<CDivision>},
    CKindEntry{"MachinePositionInputPoint", nullptr},
    CKindEntry{"Monoflop", &make<CMonoflop>},
    CKindEntry{"Multiplication", &make<CMultiplication>},
    CKindEntry{"Negation", &make<CNegation>},
    CKindEntry{"Rotor", &make<CRotor>},
    CKindEntry{"Substraction", &make<CSubstraction>},
    CKindEntry{"Attribute", &make<CAttribute>},
    CKindEntry{"FloatingToABSignalConversion", &make<CFloatingToABSignalConversion>},
    CKindEntry{"StepperOutputPoint", nullptr},
    CKindEntry{"Derivation", &make<CDerivation>},
    CKindEntry{"EmbroideryModuleANSOutputPoint", nullptr},
    CKindEntry{"EmbroideryModuleNGOutputPoint", nullptr},
    CKindEntry{"ZrgOutputPoint", nullptr},
    CKindEntry{"Clutch", &make<CClutch>},
    CKindEntry{"Sinus", &make<CSinus>},
    CKindEntry{"ClonedIOPoint", nullptr},
    CKindEntry{"Maximum", &make<CMaximum>},
    CKindEntry{"Minimum", &make<CMinimum>},
    CKindEntry{"NgAtmelOutputPoint", nullptr},
    CKindEntry{"DigitalInputPointThreadPreload", nullptr},
    CKindEntry{"Random", &make<CRandom>},
};
static_assert(kKinds.size() == 45);

const CKindEntry* findKind(const char* className)
{
    for (const CKindEntry& entry : kKinds) {
        if (std::strcmp(entry.className, className) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

CExpressionFactory& CExpressionFactory::getInstance()
{
    static CExpressionFactory factory;
    return factory;
}

SERI::IComplexType* CExpressionFactory::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    Creator creator = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto added = m_added.find(className);
        if (added != m_added.end()) {
            creator = added->second;
        }
    }
    const CKindEntry* entry = findKind(className);
    if (creator == nullptr && entry != nullptr) {
        creator = entry->creator;
    }
    if (creator == nullptr) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    std::string(entry != nullptr ? "expression class not available in this build: '"
                                                 : "unknown expression class: '") +
                        className + "'");
        return nullptr;
    }
    return creator();
}

void CExpressionFactory::addKind(const std::string& className, Creator creator)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_added[className] = creator;
}

void CExpressionFactory::forgetAddedKinds()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_added.clear();
}

bool CExpressionFactory::canCreate(const std::string& className)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto added = m_added.find(className);
        if (added != m_added.end() && added->second != nullptr) {
            return true;
        }
    }
    const CKindEntry* entry = findKind(className.c_str());
    return entry != nullptr && entry->creator != nullptr;
}

}  // namespace PFE
