// Fuzz target: the byte protocols of the simulated peripherals (stitch-regulator foot, both embroidery modules, the I2C controller) driven by command blocks from outside, with time (and the emulator's ticks) passing between them.

#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpressionFactory.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CInputExpression.h"
#include "PFE/CMsgPFETick.h"
#include "PFE/CNgAtmelOutputPoint.h"
#include "PFE/CUartOutputPoint.h"
#include "MSGI/MessageDelivery.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string attribute(const std::string& key, const std::string& type, const std::string& value)
{
    return "<e><Key>" + key + "</Key><Value v=\"Attribute\"><Type>" + type + "</Type><Value>" + value +
           "</Value></Value></e>";
}

std::string input(const std::string& key, const char* initial)
{
    return "<e><Key>" + key + "</Key><Value v=\"FuzzInput\"><Attributes>" +
           attribute("InitialValue", "Float", initial) + "</Attributes></Value></e>";
}

std::string reference(const std::string& role, const std::string& target)
{
    return "<e><Key>" + role + "</Key><Value v=\"ExpressionReference\"><Attributes>" +
           attribute("ReferencedExpression", "String", target) + "</Attributes></Value></e>";
}

std::string device(const std::string& key, const std::string& kind, const std::vector<std::string>& operands)
{
    std::string text = "<e><Key>" + key + "</Key><Value v=\"" + kind + "\"><Attributes>" +
                       attribute("PointId", "String", key) + attribute("Description", "String", key) +
                       attribute("RangeMin", "UnsignedInteger", "0") + attribute("RangeMax", "UnsignedInteger", "1") +
                       "</Attributes><Expressions>";
    for (const std::string& operand : operands) {
        text += reference(operand, operand);
    }
    return text + "</Expressions></Value></e>";
}

class CFuzzInput : public PFE::CInputExpression {
public:
    const char* getClassName() const override { return "FuzzInput"; }
};

SERI::IComplexType* makeInput()
{
    return new CFuzzInput();
}

const char* const kInputs[] = {"Behavior",          "Connected",       "PositionX", "PositionY", "ResolutionX",
                               "ResolutionY",       "FreearmAttached", "HoopType",  "EFControl", "BobbinCaseCover",
                               "HookSwingPosition", "LtoAbCounter",    "LtoCSignal"};

std::string networkText()
{
    std::string text = "<root><ExpressionNamespace><Expressions>";
    for (const char* name : kInputs) {
        text += input(name,
                      std::string(name) == "Connected" || std::string(name).starts_with("Resolution") ? "1.0" : "0.0");
    }
    text += device("zrg", "ZrgOutputPoint",
                   {"Behavior", "Connected", "PositionX", "PositionY", "ResolutionX", "ResolutionY"});
    text += device("ans", "EmbroideryModuleANSOutputPoint", {"Connected", "FreearmAttached", "HoopType", "EFControl"});
    text += device("ng", "EmbroideryModuleNGOutputPoint", {"Connected", "HoopType", "EFControl"});
    text +=
        device("atmel", "NgAtmelOutputPoint", {"BobbinCaseCover", "HookSwingPosition", "LtoAbCounter", "LtoCSignal"});
    return text + "</Expressions></ExpressionNamespace></root>";
}

// The framework on the manual clock with the emulator's thread and the
// network of the four peripherals, made once for the whole run.
struct SPeripherals {
    SPeripherals()
    {
        fuzzsupport::CFuzzEnvironment::startFrameworkOnManualClock();
        MSGI::startMessageDelivery();
        store = std::make_unique<os::CSettingsStore>(fuzzsupport::makeScratchFolder("vxk-peripherals") + "/registry");
        thread = new OMThread("PFE", 15, 0, 100);
        runner = new testsupport::CThreadRunner(thread);
        PFE::addEmulatorKinds();
        PFE::CExpressionFactory::getInstance().addKind("FuzzInput", &makeInput);
        const std::string text = networkText();
        bool linked = false;
        runner->post([&] {
            network = std::make_unique<PFE::CExpressionNamespace>(*store);
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            linked = network->readNetwork(streamer, "fuzz") && network->link();
        });
        settle();
        if (!linked) {
            std::abort();
        }
        for (const char* name : {"zrg", "ans", "ng"}) {
            if (auto* uart = dynamic_cast<PFE::CUartOutputPoint*>(find(name))) {
                uarts.push_back(uart);
            }
        }
        atmel = dynamic_cast<PFE::CNgAtmelOutputPoint*>(find("atmel"));
        for (const char* name : kInputs) {
            if (auto* in = dynamic_cast<CFuzzInput*>(find(name))) {
                inputs.push_back(in);
            }
        }
        if (uarts.size() != 3 || atmel == nullptr || inputs.size() != std::size(kInputs)) {
            std::abort();
        }
    }

    static void settle()
    {
        if (!OMClock::runUntilIdle()) {
            std::abort();
        }
    }

    PFE::CExpression* find(const std::string& name) const
    {
        for (auto& [key, expression] : network->getExpressions()) {
            if (key == name) {
                return expression.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<os::CSettingsStore> store;
    OMThread* thread{nullptr};
    testsupport::CThreadRunner* runner{nullptr};
    std::unique_ptr<PFE::CExpressionNamespace> network;
    std::vector<PFE::CUartOutputPoint*> uarts;
    std::vector<CFuzzInput*> inputs;
    PFE::CNgAtmelOutputPoint* atmel{nullptr};
};

}  // namespace

// The input is a sequence of steps: a selector byte, a length byte and that
// many bytes. Selector modulo 6: 0-2 a command block to a UART peripheral,
// 3 a transfer to the I2C controller (its buffer as long as the block),
// 4 a status read of the block's length, 5 an input set to the block's
// first byte (the second names the input) and time moved on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SPeripherals* const peripherals = new SPeripherals();
    std::size_t position = 0;
    while (position + 2 <= size) {
        const std::uint8_t selector = data[position];
        const std::size_t length = std::min<std::size_t>(data[position + 1], size - position - 2);
        std::vector<std::uint8_t> block(data + position + 2, data + position + 2 + length);
        position += 2 + length;
        peripherals->runner->post([&] {
            switch (selector % 6) {
            case 0:
            case 1:
            case 2: {
                PFE::CUartOutputPoint& uart = *peripherals->uarts[selector % 6];
                uart.getWriter()->write(block.data(), static_cast<std::int32_t>(block.size()));
                std::vector<std::uint8_t> reply(static_cast<std::size_t>(uart.getStreamReader().getAvailable()));
                uart.getReader()->read(reply.data(), static_cast<std::int32_t>(reply.size()));
                break;
            }
            case 3:
                peripherals->atmel->transfer(block.data(), static_cast<std::int32_t>(block.size()), nullptr);
                break;
            case 4:
                peripherals->atmel->read(0, block.data(), static_cast<std::int32_t>(block.size()), nullptr);
                break;
            default:
                if (block.size() >= 2) {
                    CFuzzInput& target = *peripherals->inputs[block[1] % peripherals->inputs.size()];
                    target.setInputValue(static_cast<double>(static_cast<std::int8_t>(block[0])));
                }
                break;
            }
        });
        SPeripherals::settle();
        if (selector % 6 == 5) {
            // A tick of the emulator (which drives the foot's measurement stream) every 10 ms.
            for (unsigned tick = 0; tick < 1U + (selector / 6U) % 8U; ++tick) {
                peripherals->runner->post([] {
                    PFE::CMsgPFETick::CMsgPFETickSender sender;
                    sender.sendMsgPFETick();
                });
                OMClock::advance(10U);
                SPeripherals::settle();
            }
        }
    }
    // Every run starts from closed points.
    peripherals->runner->post([&] {
        for (PFE::CUartOutputPoint* uart : peripherals->uarts) {
            uart->close();
        }
    });
    SPeripherals::settle();
    return 0;
}
