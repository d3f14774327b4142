// The module's own parameters as the scripts may read and write them, when a module generation offers such a list.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace EMMCmd {

// A generation installs one list and supplies the two requests; the module's
// reply arrives as a change of the named parameter. No generation of this
// machine installs one, so the parameter commands find none.
class IModuleParameterList {
public:
    struct SEntry {
        std::uint8_t requestCode{0};
        // Passed on with a read request.
        std::int32_t value{0};
    };

    IModuleParameterList() = default;
    virtual ~IModuleParameterList();

    IModuleParameterList(const IModuleParameterList&) = delete;
    IModuleParameterList& operator=(const IModuleParameterList&) = delete;

    // False when `name` is not in the list (exact comparison); otherwise
    // remembers the parameter's id and sends the request with the entry's
    // code as a one-character text.
    bool requestRead(const std::string& name);
    bool requestWrite(const std::string& name, std::int32_t value);
    // With false, the replies are no longer listened to.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    std::int32_t getRequestedId() const { return m_requestedId; }

    void addEntry(const std::string& name, const SEntry& entry) { m_entries[name] = entry; }

    // The installed list or null.
    static IModuleParameterList* getInstance();
    // Installs `list` (the slot owns it); a second one is refused.
    static void setInstance(IModuleParameterList* list);
    // Deletes the installed list, if any, and empties the slot.
    static void deleteInstance();

protected:
    virtual void sendReadRequest(const std::string& code, std::int32_t value) = 0;
    virtual void sendWriteRequest(const std::string& code, std::int32_t value) = 0;
    // The generation's reply receiver is attached while a request waits.
    virtual void attachReplies() {}
    virtual void detachReplies() {}

private:
    const SEntry* prepare(const std::string& name);

    std::map<std::string, SEntry> m_entries;
    std::int32_t m_requestedId{-1};
    bool m_busy{false};
};

}  // namespace EMMCmd
