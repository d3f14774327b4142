// Checked casts from the registry's point identity to the point kinds.
#pragma once

namespace IOPI {

class IIOPoint;
class IAnalogInput;
class IAnalogOutput;
class IAsyncSerialInputOutput;
class ICommunicationChannel;
class IDigitalInput;
class IDigitalOutput;
class IGraphicScreen;
class IHardwareTimer;
class IIicDevice;
class IMachinePosition;
class INumericIOPoint;
class ISpeedMeasuring;
class IStepper;
class ITouch;
class IUartDevice;
class IWatchDog;

// Each answers the requested face of the same object; null for null or for
// an object that does not implement it (a run-time check, never a failure).
IDigitalInput* toDigitalInput(IIOPoint* point);
IDigitalOutput* toDigitalOutput(IIOPoint* point);
IAnalogInput* toAnalogInput(IIOPoint* point);
IAnalogOutput* toAnalogOutput(IIOPoint* point);
IStepper* toStepper(IIOPoint* point);
INumericIOPoint* toNumericIOPoint(IIOPoint* point);
IUartDevice* toUartDevice(IIOPoint* point);
IMachinePosition* toMachinePosition(IIOPoint* point);
ICommunicationChannel* toCommunicationChannel(IIOPoint* point);
IIicDevice* toIicDevice(IIOPoint* point);
IGraphicScreen* toGraphicScreen(IIOPoint* point);
IHardwareTimer* toHardwareTimer(IIOPoint* point);
ITouch* toTouch(IIOPoint* point);
IWatchDog* toWatchDog(IIOPoint* point);
IAsyncSerialInputOutput* toAsyncSerialIO(IIOPoint* point);
// The measuring point's delegate when it has one, else the point itself.
ISpeedMeasuring* toSpeedMeasuring(IIOPoint* point);

}  // namespace IOPI
