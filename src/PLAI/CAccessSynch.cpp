#include "PLAI/CAccessSynch.h"

#include "TCSI/Assert.h"
#include "oxf/OMOSFactory.h"

namespace PLAI {

CAccessSynch::CAccessSynch() : m_flag(OMOSFactory::instance()->createOMOSEventFlag())
{
    VXK_CHECK(m_flag != nullptr, "CAccessSynch", 20);
}

CAccessSynch::~CAccessSynch()
{
    delete m_flag;
}

void CAccessSynch::receiveData(std::uintptr_t value)
{
    m_value = value;
    m_result = value != 0 ? kResultSuccess : kResultFailure;
    if (m_flag != nullptr) {
        m_flag->signal();
    }
}

void CAccessSynch::receiveResult(std::int32_t code)
{
    m_result = code;
    if (m_flag != nullptr) {
        m_flag->signal();
    }
}

void CAccessSynch::wait()
{
    if (m_flag != nullptr) {
        m_flag->wait();
    }
}

bool CAccessSynch::waitFor(int timeoutMs)
{
    return m_flag != nullptr && m_flag->wait(timeoutMs);
}

}  // namespace PLAI
