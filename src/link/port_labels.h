#pragma once
// How the port menu names each COM number: its device and what the system tells of it.

#include <QString>

#include "link/port_resolver.h"

namespace tavimo {

// The menu item: "COM3    /dev/ttyUSB0 · FT232R USB UART", the device alone when the system
// gives no description, "COM2    （なし）" when no device stands for the number.
QString portMenuText(const ComPort &port);

// The item's tooltip: the device, who named it, and the system's manufacturer, description,
// VID:PID, serial number and stable name, one a line, as far as they are known.
QString portToolTip(const ComPort &port);

}  // namespace tavimo
