// The process-wide registry of named I/O points, installed once by the start-up.
#pragma once

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogInput;
class IAnalogOutput;
class IAsyncSerialInputOutput;
class IDigitalInput;
class IDigitalOutput;
class IHardwareTimer;
class IIOPoint;
class IIicDevice;
class IMachinePosition;
class ISpeedMeasuring;
class IStepper;
class ITouch;
class IUartDevice;
class IWatchDog;

// Whoever provides a point registers it under a name; users look it up by
// name and cast it to the kind they need (`IOPointCasts.h`). The registry
// never deletes a point.
class IIOPointMGR {
public:
    IIOPointMGR() = default;
    virtual ~IIOPointMGR() = 0;

    IIOPointMGR(const IIOPointMGR&) = delete;
    IIOPointMGR& operator=(const IIOPointMGR&) = delete;

    // Deprecated getters of the earlier hardware: `index` selects a name of a
    // fixed table; the answer is the point of that name cast to the kind.
    virtual IAnalogInput* getAnalogInput(std::int32_t index) = 0;
    virtual IAnalogOutput* getAnalogOutput(std::int32_t index) = 0;
    // Default: null.
    virtual IAsyncSerialInputOutput* getAsyncSerialIO(std::int32_t index);
    virtual IDigitalInput* getDigitalInput(std::int32_t index) = 0;
    virtual IDigitalOutput* getDigitalOutput(std::int32_t index) = 0;
    // Starts an enumeration of the names for the calling thread; answers the
    // first name, or the empty text. Default: the empty text.
    virtual std::string getFirstIOPointName();
    virtual IHardwareTimer* getHardwareTimer(std::int32_t index) = 0;
    // The point registered under `name`, or null. Default: asserts, null.
    virtual IIOPoint* getIOPoint(const std::string& name);
    virtual IIicDevice* getIicDevice() = 0;
    virtual IMachinePosition* getMachinePosition() = 0;
    // The next name of the calling thread's enumeration, or the empty text at
    // its end. Default: the empty text.
    virtual std::string getNextIOPointName();
    // Default: null.
    virtual ISpeedMeasuring* getSpeedMeasuring();
    virtual IStepper* getStepper(std::int32_t index) = 0;
    virtual ITouch* getTouch() = 0;
    virtual IUartDevice* getUartDevice(std::int32_t index) = 0;
    virtual IWatchDog* getWatchDog() = 0;
    // Whether `name` is registered, without any trace.
    virtual bool existsIOPoint(const std::string& name) = 0;
    // A name already registered keeps its first point. Default: asserts.
    virtual void registerIOPoint(const std::string& name, IIOPoint* point, bool legacy);
    // Not legacy. Default: asserts.
    virtual void registerIOPoint(const std::string& name, IIOPoint* point);
    // False when the name is not registered. Default: asserts, false.
    virtual bool unregisterIOPoint(const std::string& name);

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IIOPointMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IIOPointMGR* getInstance();
};

}  // namespace IOPI
