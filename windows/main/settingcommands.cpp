// The transmitter frequency, the message-unit type and the display setting.
#include "form1.h"

#include "core/commands/settingrequest.h"

#include "windows/widgets/listcombo.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command14_Click()
{
    road_.run({
        .rules = setting::kTransmitter,
        .build = [this] { return setting::transmitterRequest(Text7->text()); },
        .window = this,
        .fields = {Text7},
        .home = Text7,
    });
}

void Form1::Command20_Click()
{
    // Combo3 feeds two commands: its index is the unit type here and the display mode in
    // setdisplay. A change to its entries touches both.
    road_.run({
        .rules = setting::kDigitalUnit,
        .build = [this] { return setting::unitTypeRequest(selectedIndex(Combo3)); },
        .window = this,
    });
}

void Form1::setdisplay()
{
    road_.run({
        .rules = setting::kDisplay,
        .build = [this] {
            // The interval goes on as the text typed, with no conversion to a number here. Of the
            // two inputs, displayInterval alone is named under fields.
            return setting::displayRequest({.mode = selectedIndex(Combo3), .interval = displayInterval->text()});
        },
        .window = this,
        .fields = {displayInterval},
    });
}

} // namespace veluna
