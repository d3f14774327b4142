// Writes the pending lines of a log-to-file text file (appended to the file).
#pragma once

#include "MSGI/MessageClass.h"

#include <string>

namespace TCS {

// An empty "FileName" names every file that has pending lines.
class CMsgTCSAppendLogToFile : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgTCSAppendLogToFileSender : public MSGI::IMsgSender {
    public:
        CMsgTCSAppendLogToFileSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgTCSAppendLogToFile(const std::string& filePrefix, const std::string& fileName);
    };

    class CMsgTCSAppendLogToFileReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgTCSAppendLogToFileReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgTCSAppendLogToFile(const CMsgTCSAppendLogToFile& message) = 0;
    };

    CMsgTCSAppendLogToFile() = default;

    // "FilePrefix", "FileName".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgTCSAppendLogToFileReceiver&>(receiver).onMsgTCSAppendLogToFile(*this);
    }

    const std::string& getFilePrefix() const { return m_filePrefix; }
    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_filePrefix;
    std::string m_fileName;
};

}  // namespace TCS
