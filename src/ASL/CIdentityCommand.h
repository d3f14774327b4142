// Reads one of the foot's identity texts (letter + fixed number of characters) into the identity holder.
#pragma once

#include "ASL/CFixedReplyCommand.h"

#include <string>

namespace ASL {

class CZrgVersions;

// A text with any character that is neither an ASCII digit nor an ASCII
// letter is stored as "Invalid"; the command still succeeds. A reply whose
// first byte the command does not accept fails it.
class CIdentityCommand : public CFixedReplyCommand {
public:
    static constexpr const char* kInvalid = "Invalid";

    CIdentityCommand(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions, const char* name,
                     std::uint8_t letter, std::int32_t textLength, std::uint32_t timeoutMs);

    void checkReply() override;

    // The text of a reply's characters, or "Invalid".
    static std::string decodeText(const std::uint8_t* characters, std::int32_t length);

protected:
    // Stores the text under the reply's first byte; false when that byte is not accepted.
    virtual bool store(char firstCharacter, const std::string& text) = 0;
    CZrgVersions& versions() const { return m_versions; }

private:
    CZrgVersions& m_versions;
    std::int32_t m_textLength;
};

// A one-letter identity request whose reply echoes the letter.
class CLetterIdentityCommand : public CIdentityCommand {
public:
    using Store = void (CZrgVersions::*)(const std::string&);

    CLetterIdentityCommand(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions, const char* name,
                           char letter, std::int32_t textLength, std::uint32_t timeoutMs, Store storeText)
        : CIdentityCommand(reader, writer, versions, name, static_cast<std::uint8_t>(letter), textLength, timeoutMs),
          m_store(storeText)
    {
    }

protected:
    bool store(char firstCharacter, const std::string& text) override;

private:
    Store m_store;
};

}  // namespace ASL
