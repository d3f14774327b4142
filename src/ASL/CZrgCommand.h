// The base of every exchange with the stitch-regulator foot: request, reply, judgement and repetition.
#pragma once

#include "ASL/IZRGLinkCB.h"

#include <cstdint>

namespace ASL {

class CZRGReader;
class CZRGWriter;
class IZRGFootCB;
class IZrgCommandExecutor;

// A command is run only through a runner, which clears both counts before it
// executes the command (not before a repetition). A wrong reply and a reply
// that does not come are each repeated twice; UART errors are repeated as
// the reader decides. The fields describe the latest execution only.
class CZrgCommand : public IZRGReaderCB, public IZRGWriterCB {
public:
    static constexpr std::uint16_t kRepetitions = 2;

    CZrgCommand(CZRGReader& reader, CZRGWriter& writer) : m_reader(reader), m_writer(writer) {}
    ~CZrgCommand() override = default;

    CZrgCommand(const CZrgCommand&) = delete;
    CZrgCommand& operator=(const CZrgCommand&) = delete;

    // From the reader: a concrete command judges the reply with `checkReply`.
    void dataReceived() override {}
    void readTimeout() override;
    void streamErrorOccurred(bool retry) override;
    void dataSent() override {}

    // Stores client and executor, then sends the request and asks for the reply.
    virtual void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) = 0;
    // The reply's first byte was not the expected one.
    virtual void failed(const char* name, char firstCharacter);
    // Tells the executor that the command is over.
    virtual void finish();
    virtual void checkReply() {}
    // The command's name in trace lines.
    virtual const char* getCommandName() const { return "CZrgCommand"; }

    void clearCounts()
    {
        m_failCount = 0;
        m_timeoutCount = 0;
    }
    std::uint16_t getFailCount() const { return m_failCount; }
    std::uint16_t getTimeoutCount() const { return m_timeoutCount; }

protected:
    void bind(IZRGFootCB* client, IZrgCommandExecutor* executor)
    {
        m_client = client;
        m_executor = executor;
    }
    CZRGReader& reader() const { return m_reader; }
    CZRGWriter& writer() const { return m_writer; }
    IZRGFootCB* client() const { return m_client; }
    IZrgCommandExecutor* executor() const { return m_executor; }
    // For a command with a time-out handling of its own.
    void countTimeout() { ++m_timeoutCount; }

private:
    std::uint16_t m_failCount{0};
    std::uint16_t m_timeoutCount{0};
    CZRGReader& m_reader;
    CZRGWriter& m_writer;
    IZRGFootCB* m_client{nullptr};
    IZrgCommandExecutor* m_executor{nullptr};
};

}  // namespace ASL
