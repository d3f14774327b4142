#include "IOPI/IOPointCasts.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IAsyncSerialInputOutput.h"
#include "IOPI/ICommunicationChannel.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IGraphicScreen.h"
#include "IOPI/IHardwareTimer.h"
#include "IOPI/IIicDevice.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/INumericIOPoint.h"
#include "IOPI/ISpeedMeasuring.h"
#include "IOPI/IStepper.h"
#include "IOPI/ITouch.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/IWatchDog.h"

namespace IOPI {

IDigitalInput* toDigitalInput(IIOPoint* point)
{
    return dynamic_cast<IDigitalInput*>(point);
}

IDigitalOutput* toDigitalOutput(IIOPoint* point)
{
    return dynamic_cast<IDigitalOutput*>(point);
}

IAnalogInput* toAnalogInput(IIOPoint* point)
{
    return dynamic_cast<IAnalogInput*>(point);
}

IAnalogOutput* toAnalogOutput(IIOPoint* point)
{
    return dynamic_cast<IAnalogOutput*>(point);
}

INumericIOPoint* toNumericIOPoint(IIOPoint* point)
{
    return dynamic_cast<INumericIOPoint*>(point);
}

IStepper* toStepper(IIOPoint* point)
{
    return dynamic_cast<IStepper*>(point);
}

IUartDevice* toUartDevice(IIOPoint* point)
{
    return dynamic_cast<IUartDevice*>(point);
}

IMachinePosition* toMachinePosition(IIOPoint* point)
{
    return dynamic_cast<IMachinePosition*>(point);
}

ICommunicationChannel* toCommunicationChannel(IIOPoint* point)
{
    return dynamic_cast<ICommunicationChannel*>(point);
}

IIicDevice* toIicDevice(IIOPoint* point)
{
    return dynamic_cast<IIicDevice*>(point);
}

IGraphicScreen* toGraphicScreen(IIOPoint* point)
{
    return dynamic_cast<IGraphicScreen*>(point);
}

IHardwareTimer* toHardwareTimer(IIOPoint* point)
{
    return dynamic_cast<IHardwareTimer*>(point);
}

ITouch* toTouch(IIOPoint* point)
{
    return dynamic_cast<ITouch*>(point);
}

IWatchDog* toWatchDog(IIOPoint* point)
{
    return dynamic_cast<IWatchDog*>(point);
}

IAsyncSerialInputOutput* toAsyncSerialIO(IIOPoint* point)
{
    return dynamic_cast<IAsyncSerialInputOutput*>(point);
}

ISpeedMeasuring* toSpeedMeasuring(IIOPoint* point)
{
    ISpeedMeasuring* measuring = dynamic_cast<ISpeedMeasuring*>(point);
    if (measuring != nullptr) {
        ISpeedMeasuring* delegate = measuring->getDelegate();
        if (delegate != nullptr) {
            return delegate;
        }
    }
    return measuring;
}

}  // namespace IOPI
