// What the SDL window module exports, and the name the program looks it up by.
#pragma once

class IWindowBackend;

// The module's file name, looked for beside the program, then in the build's output folder.
inline constexpr const char* kSdlWindowModuleFile = "libvxk_sdlwindow.so";
// Makes a new, unopened SDL window; the caller owns it.
inline constexpr const char* kSdlWindowFactorySymbol = "vxkCreateSdlWindow";
extern "C" IWindowBackend* vxkCreateSdlWindow();
