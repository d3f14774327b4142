// Writes the pending lines of a log-to-file text file (replacing the file).
#pragma once

#include "MSGI/MessageClass.h"

#include <string>

namespace TCS {

// An empty "FileName" names every file that has pending lines.
class CMsgTCSWriteLogToFile : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTCSWriteLogToFileSender : public MSGI::IMsgSender {
    public:
        CMsgTCSWriteLogToFileSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTCSWriteLogToFile(const std::string& filePrefix, const std::string& fileName);
    };

    class CMsgTCSWriteLogToFileReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTCSWriteLogToFileReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTCSWriteLogToFile(const CMsgTCSWriteLogToFile& message) = 0;
    };

    CMsgTCSWriteLogToFile() = default;

    // "FilePrefix", "FileName".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTCSWriteLogToFileReceiver&>(receiver).onMsgTCSWriteLogToFile(*this);
    }

    const std::string& getFilePrefix() const { return m_filePrefix; }
    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_filePrefix;
    std::string m_fileName;
};

}  // namespace TCS
