// The receiver rows and the initialisations.
#include "form1.h"

#include "core/commands/receiverrequest.h"

#include "windows/widgets/listcombo.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command13_Click()
{
    // The lambda reads Combo2 and Text10 when it is called, not when this call is put together.
    // The request therefore holds what the controls show at that moment.
    road_.run({
        .rules = receiver::kFrequency,
        .build = [this] {
            // The text and the index of Combo2 travel side by side, so neither is derived from the
            // other here.
            return receiver::frequencyRequest({
                .frequencyText = Combo2->currentText(),
                .frequency = selectedIndex(Combo2),
                .receiverText = Text10->text(),
            });
        },
        .window = this,
    });
}

void Form1::Command2_Click()
{
    road_.run({
        .rules = receiver::kNumber,
        .build = [this] { return receiver::numberRequest(Text2->text()); },
        .window = this,
        .fields = {Text2},
        .home = Text2,
    });
}

void Form1::Command6_Click()
{
    // This request takes no operator input, so the lambda captures nothing and no fields or home
    // are named.
    road_.run({
        .rules = receiver::kReceiverInit,
        .build = [] { return receiver::receiverInitRequest(); },
        .window = this,
    });
}

void Form1::Command7_Click()
{
    road_.run({
        .rules = receiver::kHostInit,
        .build = [] { return receiver::hostInitRequest(); },
        .window = this,
    });
}

} // namespace veluna
