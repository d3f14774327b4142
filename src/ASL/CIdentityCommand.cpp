#include "ASL/CIdentityCommand.h"

#include "ASL/CZrgVersions.h"

namespace ASL {

CIdentityCommand::CIdentityCommand(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions, const char* name,
                                   std::uint8_t letter, std::int32_t textLength, std::uint32_t timeoutMs)
    : CFixedReplyCommand(reader, writer, name, letter, textLength + 1, timeoutMs),
      m_versions(versions),
      m_textLength(textLength)
{
}

std::string CIdentityCommand::decodeText(const std::uint8_t* characters, std::int32_t length)
{
    std::string text;
    for (std::int32_t index = 0; index < length; ++index) {
        const std::uint8_t c = characters[index];
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!digit && !letter) {
            return kInvalid;
        }
        text += static_cast<char>(c);
    }
    return text;
}

void CIdentityCommand::checkReply()
{
    if (!store(firstCharacter(), decodeText(reply() + 1, m_textLength))) {
        failedOnFirstByte();
        return;
    }
    succeed();
}

bool CLetterIdentityCommand::store(char firstCharacter, const std::string& text)
{
    if (static_cast<std::uint8_t>(firstCharacter) != letter()) {
        return false;
    }
    (versions().*m_store)(text);
    return true;
}

}  // namespace ASL
