// Brings the foot's UART point into use for the link's reader and writer.
#pragma once

namespace ASL {

class CUartDeviceCB;
class CZRGReader;
class CZRGWriter;

// After `attachUart` on both: closes the point, asks on the first bring-up of
// the process whether it is available, sets 19200 baud, registers the
// callback, opens the point and initialises both streams. A failing step is
// an Error line that names it and ends the bring-up; answers whether all
// succeeded.
bool bringUpLink(CZRGReader& reader, CZRGWriter& writer, CUartDeviceCB& callback);

}  // namespace ASL
