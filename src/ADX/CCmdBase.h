// The base of every command a host sends on the data-exchange channel: its arguments, its reply and its one completion report.
#pragma once

#include "MMU/CGenericRcPtr.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace BTI {
class ITypedWriter;
}

namespace PARI {
class IParameterSet;
}

namespace ADX {

class CADXInputStream;
class CService;
class IAdxDoneCallback;

// A command is made by the factory from its message, executed on the
// service's thread and released when the service fetches the next one; a
// request still out (a storage device's answer) may keep it alive through
// `shared_from_this`. `notifyDone` may come from another thread and reports
// once, and not at all once the service has let the command go.
//
// Arguments are records inside the command's value. A derived command reads
// them in its constructor with `readArguments`, taking the names it knows in
// `readArgument`; every other record is skipped. Records that run past the
// command's value (or a name longer than `kMaxNameLength`) are host input
// the command cannot use: an Error line, the rest of the value skipped, and
// the command fails with `kErrorMalformedArguments` without being executed.
class CCmdBase : public std::enable_shared_from_this<CCmdBase> {
public:
    // The "Message" code of a command whose argument records are malformed.
    static constexpr std::int32_t kErrorMalformedArguments = 2;

    virtual ~CCmdBase();

    CCmdBase(const CCmdBase&) = delete;
    CCmdBase& operator=(const CCmdBase&) = delete;

    // Starts the command; false: it failed at once.
    virtual bool execute() = 0;
    // The name on the wire.
    virtual std::string getName() const = 0;
    // The whole reply body: the reply member, or when the command built
    // nothing (it failed) "Status" "false" with the error code.
    virtual std::string getReply();
    // The head of a streamed reply.
    virtual const std::string& getReplyHead();
    // True when the command completes later through `notifyDone`.
    virtual bool isAsynchronous() const { return false; }
    virtual bool hasStreamedReply() const { return false; }
    // Null: the command's completion is reported to nobody. The report
    // carries `serial`, so that one coming after the command was given up
    // is told apart from the next command's; taking the callback away keeps
    // the serial, for a completion that took the callback just before.
    virtual void setDoneCallback(IAdxDoneCallback* callback, std::uint64_t serial = 0)
    {
        if (callback != nullptr) {
            m_doneSerial.store(serial);
        }
        m_doneCallback.store(callback);
    }
    std::uint64_t getDoneSerial() const { return m_doneSerial.load(); }
    // The streamed part of the reply; the same bytes on every call.
    virtual void writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer);
    // The first call only: 0 reports success, any other code is kept as the
    // error code and reports failure.
    virtual void notifyDone(std::int32_t code);
    // The service gave the command up while its work may still go on (a
    // message it sent was refused at the door): its completion is reported
    // to nobody, and the service answers from `getFailureReply`, which reads
    // nothing the command's own thread may still be writing.
    void abandon();
    bool isAbandoned() const { return m_abandoned.load(); }
    // "Status" "false" with the error code, built apart from the reply member.
    std::string getFailureReply() const;

    // Clears `reply` and writes "Status" with "Result" and "Message" (the error code).
    void buildStatusReply(std::string& reply, bool result) const;
    void setErrorCode(std::int32_t code) { m_errorCode.store(code); }
    std::int32_t getErrorCode() const { return m_errorCode.load(); }
    void setService(CService* service) { m_service = service; }
    CService* getService() const { return m_service; }
    void setPayloadEndPos(std::int32_t position) { m_payloadEndPos = position; }
    std::int32_t getPayloadEndPos() const { return m_payloadEndPos; }
    bool hasMalformedArguments() const { return m_malformedArguments; }
    bool isDone() const { return m_done.load(); }
    // When the command keeps the input stream: moves it to the end of the
    // command's message, so that arguments it has not read are skipped.
    void skipPayload();

    // Shared by the file commands.
    // "PC_CARD\\\\Folder//x.exp/" -> "PC_CARD/Folder/x.exp".
    static void normalizeHostPath(std::string& path);
    // Upper case, except a first component "MyDesign", "EbyAlphabets" or "Motifs".
    static void adjustPath(std::string& path);
    // "alphabet", "design", "stiches" or "unknown", from a node's name and
    // properties (46 alphabet, 79 design, 168 or 43 stitches).
    static std::string classifyCatalogNode(const std::string& name, const PARI::IParameterSet& properties);
    // Only for "EmbroideryUserDesigns": whether an entry of the data
    // directory, upper-cased, is `fileName` (given upper-cased).
    static bool entryExists(const std::string& deviceName, const std::string& folder, const std::string& fileName);

protected:
    CCmdBase();

    // Reads the argument records of a value of `payloadLength` bytes.
    void readArguments(CADXInputStream& input, std::int64_t payloadLength);
    // One argument record whose value (`valueLength` bytes) starts at the
    // input's position; answers whether it read the value. Unread or partly
    // read values are skipped. Base: reads nothing.
    virtual bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength);
    // The value of an argument record as text (its raw bytes).
    static std::string readTextValue(CADXInputStream& input, std::uint32_t valueLength);
    // A 4-byte little-endian value; false, reading nothing, for any other length.
    static bool readInt32Value(CADXInputStream& input, std::uint32_t valueLength, std::int32_t& value);
    // Keeps the input stream for reading later (request data after the arguments).
    void keepInputStream(const MMU::CRcPtr<CADXInputStream>& input);
    // An Error line about what a host's command got wrong: every command
    // shares one door, so a host repeating a bad command writes at most one
    // line a second, with the count of those left out.
    static void tellHostError(const std::string& text);

    std::string m_reply;

private:
    std::int32_t m_payloadEndPos{0};
    MMU::CRcPtr<CADXInputStream> m_inputStream;
    std::atomic<IAdxDoneCallback*> m_doneCallback{nullptr};
    std::atomic<std::uint64_t> m_doneSerial{0};
    // Written by `notifyDone`, which may run on a storage device's thread.
    std::atomic<std::int32_t> m_errorCode{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_abandoned{false};
    bool m_malformedArguments{false};
    CService* m_service{nullptr};
};

}  // namespace ADX
