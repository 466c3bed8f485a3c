// The transmitter frequency, the message-unit type and the display setting.
#include "form1.h"

namespace veluna {

void Form1::Command14_Click()
{
}

void Form1::Command20_Click()
{
}

void Form1::setdisplay()
{
}

} // namespace veluna
