#pragma once
// The services of the editor as it runs on a desktop: a random source seeded from the clock,
// the desktop's file dialog, save question and the questions of printing, and the system's
// serial ports.

#include "app/main_window.h"

namespace tavimo {

WindowServices systemServices();

}  // namespace tavimo
