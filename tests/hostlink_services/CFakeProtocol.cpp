#include "CFakeProtocol.h"

#include "SPDI/IProtokollCB.h"

namespace servicestest {

void CFakePort::written(const std::string& message)
{
    if (!message.empty()) {
        addSent(message);
    }
}

void CFakePort::addSent(const std::string& message)
{
    keep(message);
    if (m_reportSent) {
        getCallback()->protokollSent();
    }
}

std::string encodeText(const std::string& text)
{
    std::string encoded;
    encoded += static_cast<char>(text.size() & 0xFFU);
    encoded += static_cast<char>((text.size() >> 8) & 0xFFU);
    return encoded + text;
}

std::vector<std::string> decodeTexts(const std::string& message)
{
    std::vector<std::string> texts;
    std::size_t position = 0;
    while (position + 2 <= message.size()) {
        const std::size_t length = static_cast<unsigned char>(message[position]) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(message[position + 1])) << 8);
        position += 2;
        texts.push_back(message.substr(position, length));
        position += length;
    }
    return texts;
}

}  // namespace servicestest
