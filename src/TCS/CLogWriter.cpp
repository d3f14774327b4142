#include "TCS/CLogWriter.h"

#include "TCS/CLogController.h"
#include "SERI/CBinaryBufferWriter.h"

#include <utility>

namespace TCS {

CLogWriter::CLogWriter(CLogController* controller)
    : m_writer(std::make_unique<SERI::CBinaryBufferWriter>(m_buffer)), m_controller(controller)
{
}

CLogWriter::~CLogWriter()
{
    handOver();
}

std::string CLogWriter::takeRecord()
{
    m_writer->flush();
    std::string record = std::move(m_buffer);
    m_buffer.clear();
    m_writer = std::make_unique<SERI::CBinaryBufferWriter>(m_buffer);
    return record;
}

void CLogWriter::handOver()
{
    std::string record = takeRecord();
    if (m_controller != nullptr && !record.empty()) {
        m_controller->post(std::move(record));
    }
}

void CLogWriter::flush()
{
    handOver();
}

std::int32_t CLogWriter::getSize() const
{
    return m_writer->getSize();
}

BTI::ITypedWriter& CLogWriter::target()
{
    return *m_writer;
}

}  // namespace TCS
