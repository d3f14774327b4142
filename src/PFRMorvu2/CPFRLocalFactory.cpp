#include "PFRMorvu2/CPFRLocalFactory.h"

#include "PFRMorvu2/CId2PresserFootFamily.h"
#include "PFRMorvu2/CSensor2Id.h"

#include "SERI/IComplexType.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace PFRMorvu2 {

namespace {

// Stands in for an element of a class the tables do not hold: it reads as
// nothing, and the table then leaves it out.
class CSkippedElement : public SERI::IComplexType {
public:
    explicit CSkippedElement(std::string className) : m_className(std::move(className)) {}
    const char* getClassName() const override { return m_className.c_str(); }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    std::string m_className;
};

}  // namespace

CPFRLocalFactory& CPFRLocalFactory::getInstance()
{
    static CPFRLocalFactory factory;
    return factory;
}

SERI::IComplexType* CPFRLocalFactory::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CSensor2Id::kClassName) == 0) {
        return new CSensor2Id();
    }
    if (className != nullptr && std::strcmp(className, CId2PresserFootFamily::kClassName) == 0) {
        return new CId2PresserFootFamily();
    }
    const std::string name = className != nullptr ? className : "";
    TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault,
                "Unknown table element class " + name + " skipped");
    return new CSkippedElement(name);
}

}  // namespace PFRMorvu2
