#include "PDU/CCorrectionTable.h"

#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <cstring>

namespace PDU {

void CCorrectionTable::CKeyValuePair::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SOLL_WERT", m_wanted));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EINSTELL_WERT", m_setting));
}

CCorrectionTable::CCorrectionTable(std::string className, std::uint16_t objectId)
    : m_className(std::move(className)), m_objectId(objectId)
{
}

void CCorrectionTable::describe(SERI::ISerContext& context)
{
    m_loaded = true;
    context.streamCollection(SERI::CComplexCollection("VALUE_TABLE", m_pairs, &CObjectFactory::getInstance()));
}

void CCorrectionTable::addPair(double wanted, double setting)
{
    m_pairs.push_back(std::make_unique<CKeyValuePair>(wanted, setting));
    m_loaded = true;
}

const CCorrectionTable::CKeyValuePair* CCorrectionTable::getPair(std::int32_t index) const
{
    if (index < 0 || index >= getPairCount()) {
        return nullptr;
    }
    return m_pairs[static_cast<std::size_t>(index)].get();
}

std::int32_t CCorrectionTable::findLowerIndex(double value) const
{
    std::int32_t found = -1;
    for (std::int32_t index = 0; index < getPairCount(); ++index) {
        if (m_pairs[static_cast<std::size_t>(index)]->getWanted() <= value) {
            found = index;
        } else {
            break;
        }
    }
    return found;
}

CObjectFactory& CObjectFactory::getInstance()
{
    static CObjectFactory factory;
    return factory;
}

SERI::IComplexType* CObjectFactory::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, "KeyValuePair") == 0) {
        return new CCorrectionTable::CKeyValuePair();
    }
    return nullptr;
}

CValueCorrection::CValueCorrection(const std::string& className, std::uint16_t objectId)
{
    TCSI::check(objectId != 0, "CValueCorrection", 40);
    m_table = std::make_unique<CCorrectionTable>(className, objectId);
    if (PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance()) {
        persistence->loadObject(m_table.get());
    }
}

CValueCorrection::CValueCorrection(std::unique_ptr<CCorrectionTable> table) : m_table(std::move(table))
{
}

double CValueCorrection::correct(double value) const
{
    const std::int32_t count = m_table != nullptr ? m_table->getPairCount() : 0;
    if (m_table == nullptr || !m_table->isLoaded() || count < 2) {
        return 0.0;
    }
    std::int32_t index = m_table->findLowerIndex(value);
    if (index <= 0) {
        index = 0;
    } else if (index >= count - 1) {
        index = count - 2;
    }
    const CCorrectionTable::CKeyValuePair* a = m_table->getPair(index);
    const CCorrectionTable::CKeyValuePair* b = m_table->getPair(index + 1);
    if (a == nullptr || b == nullptr) {
        // Not for the indexes above (both inside the table); checked as
        // `getPair` promises nothing more, and optimised builds see it.
        return 0.0;
    }
    if (b->getSetting() == a->getSetting() || b->getWanted() == a->getWanted()) {
        return a->getSetting();
    }
    return a->getSetting() +
           (value - a->getWanted()) * (b->getSetting() - a->getSetting()) / (b->getWanted() - a->getWanted());
}

}  // namespace PDU
