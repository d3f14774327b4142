// The entry of the SDL window module: the program loads this module only when
// it opens a window, so that a headless run maps neither SDL nor the audio,
// X11 and Wayland libraries SDL brings along.
#include "window/sdl/CSdlWindow.h"
#include "window/sdl/SdlWindowModule.h"

extern "C" IWindowBackend* vxkCreateSdlWindow()
{
    return new CSdlWindow();
}
