// The machine controller manager: the program's information parameters at system initialisation.
#include "support/MessageThreadsFixture.h"

#include "MAC/CMachineControllerMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Runs the manager's system initialisation and checks the parameter broadcasts it causes. A
// listener gathers them as text by id, and the test compares the whole map, so a missing id fails
// just as a wrong value does.
class CInfoListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CInfoListener()
    {
        for (std::int32_t id : {431, 454, 457, 532}) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // A null parameter leaves no entry, which the final comparison then shows as a missing id.
        if (parameter && !parameter->isNull()) {
            const PARI::CVariant* value = parameter->getValue();
            const std::int32_t id = parameter->getId();
            // The getter must suit the id's type: 454 is text, 532 a bool, 431 and 457 numbers, so
            // 49000 becomes "49000".
            values[id] = id == 454 ? value->getString()
                                   : (id == 532 ? std::string(value->getBool() ? "true" : "false")
                                                : std::to_string(value->getLong()));
        }
    }
    // Holds the last value for each id; a repeated broadcast overwrites it unnoticed. No lock
    // guards it, so broadcasts must be handled before the test reads it.
    std::map<std::int32_t, std::string> values;
};

class MachineController : public testsupport::MessageThreadsFixture {};

TEST_F(MachineController, SystemInitialisationPublishesVersionMemoryAndSimulation)
{
    OMThread* thread = makeOwnerThread("LISTEN", 15);
    auto listener = makeOn<CInfoListener>(thread);
    // The program's OS-service table, as the bootstrap installs it.
    OSSLinux::COSServiceMGR services;
    OSSI::IOSServiceMGR::setInstance(&services);
    MAC::CMachineControllerMGR manager;
    runOn(thread, [&] { manager.onSystemInitialized(); });
    EXPECT_EQ(listener->values, (std::map<std::int32_t, std::string>{
                                    {431, "380140"}, {454, "V38.01.40"}, {457, "49000"}, {532, "true"}}));
    destroyOn(thread, listener);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
