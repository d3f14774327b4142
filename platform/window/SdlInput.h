// Turning SDL input events into the window back-end's events.
#pragma once

#include "window/IWindowBackend.h"

#include <SDL2/SDL.h>

// False for events that carry nothing for the user interface.
bool translateSdlEvent(const SDL_Event& sdlEvent, std::uint32_t windowId, SWindowEvent& event);
