// The data exchange's access to the parameters: change requests for the host, and the changes of the ids the host listens to.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParamIdKeySet.h"

#include <cstdint>
#include <string>

namespace PARI {
class IParamObserver;
}

namespace ADX {

class CService;

// Bound to the thread that makes it (the service's); the observer hears
// `onChangeRequest` there for every change of a listened id that has a value.
//
// Ids come from the host: one outside the parameter table is refused with
// an Error line (never narrowed to another id), and so is a change the
// parameter pools could not take without eating into the program's reserve
// or a value that does not fit the parameter.
class CADXParamHandler : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                         public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CADXParamHandler() = default;

    // What became of a change: sent and taken, or why not (the codes are
    // the "Message" of the host's "Status" reply).
    enum EChangeResult : std::int32_t {
        kChangeTaken = 0,
        kChangeNoSuchId = 5,
        kChangeValueRefused = 6,
        kChangeNoOwner = 8,
        kChangeNoRoom = 9,
    };

    // Sends a change request with `value` as the id's type, when it passes
    // the door of outside parameter values (`PARI::COutsideParameterValue`:
    // "12abc" or "" is no number, a value beyond the range is refused).
    // Every refusal is one Error line of the door; nothing is sent then.
    EChangeResult changeParameter(std::int32_t id, const std::string& value);
    // False (with an Error line) for an id outside the table.
    bool listen(std::int32_t id);
    bool unlisten(std::int32_t id);
    bool isListening(std::int32_t id) const { return m_listened.contains(id); }

    void setObserver(PARI::IParamObserver* observer) { m_observer = observer; }
    void setService(CService* service) { m_service = service; }

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    static bool checkId(std::int32_t id, const char* what);

    PARI::CParamIdKeySet m_listened;
    PARI::IParamObserver* m_observer{nullptr};
    CService* m_service{nullptr};
};

}  // namespace ADX
