// The base of the id-based bus messages: an id, a name, a reference count and the handler that sent it.
#pragma once

#include <cstdint>
#include <string>

namespace MSBI {

class IMsgHandler;

// Bus messages are heap objects created with `new` and sent at once; the
// bus holds a reference while it dispatches and each client holds one while
// its copy of the delivery waits. Handlers see them as const.
class IMsg {
public:
    IMsg() = default;
    virtual ~IMsg() = default;

    IMsg(const IMsg&) = delete;
    IMsg& operator=(const IMsg&) = delete;

    virtual void addRef() const = 0;
    // Deletes the message.
    virtual void destroy() const = 0;
    virtual const char* getName() const = 0;
    virtual std::int32_t getId() const = 0;
    // Calls the handler's notification for this kind of message.
    virtual void dispatchTo(IMsgHandler& handler) const = 0;
    // Destroys the message with its last reference.
    virtual void release() const = 0;
    // The values worth a trace line; nothing by default.
    virtual void writeDetails(std::string& /*text*/) const {}
    virtual void writeName(std::string& text) const { text += getName(); }

    // The handler that put the message on the bus (null when none), so that
    // it can leave its own messages alone.
    IMsgHandler* getSource() const { return m_source; }
    void setSource(IMsgHandler* source) { m_source = source; }

private:
    IMsgHandler* m_source{nullptr};
};

}  // namespace MSBI
