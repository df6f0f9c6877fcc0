#pragma once

// Whether Qt has somewhere to open the window: a display of X11 or Wayland, a platform chosen
// in the environment, or one given with -platform. Without any, Qt would abort; the program
// says so in one line instead.
bool HasDisplayForWindow(int argc, char** argv);

// The line printed when there is none.
const char* NoDisplayMessage();
