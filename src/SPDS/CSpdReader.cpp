/*
 * Keeps the received bytes and lets the inherited typed reads run over them through m_reader.
 */
#include "SPDS/CSpdReader.h"

#include <utility>

namespace SPDS {

CSpdReader::CSpdReader(std::string bytes) : m_bytes(std::move(bytes))
{
    placeReader();
    setSource(&m_reader);
}

void CSpdReader::append(const std::string& bytes)
{
    m_bytes.append(bytes);
    // Appending may move the string's storage, so the reader needs the new address as well as the
    // new size.
    placeReader();
}

void CSpdReader::placeReader()
{
    m_reader.setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
}

}  // namespace SPDS
