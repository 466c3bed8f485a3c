// The port row: opening on demand, the open/close toggle, picking a port.
#include "form1.h"
#include "portreasons.h"
#include "porttexts.h"

#include "windows/widgets/listcombo.h"
#include "windows/widgets/messageboxes.h"
#include "line/portname.h"
#include "line/seriallink.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veluna {

bool Form1::openChosenPort()
{
    const auto parsed = parsePortName(Combo5->currentText());
    if (!parsed.name) {
        qWarning().noquote() << parsed.problem;
        openFailure_ = {.problem = OpenProblem::BadName, .reason = parsed.problem};
        return false;
    }
    if (!link_.openPort(*parsed.name)) {
        openFailure_ = link_.openFailure();
        return false;
    }
    Label11->setText(parsed.name->text + tr(porttexts::kOpened));
    // A network port's text is longer than the list: the status shows it
    // whole, the list its start and, on hovering, all of it.
    Combo5->setToolTip(parsed.name->text);
    Combo5->lineEdit()->setCursorPosition(0);
    Command15->setText(tr(porttexts::kCloseCaption));
    return true;
}

void Form1::showPortClosed()
{
    Label11->setText(tr(porttexts::kClosedByOperator));
    Command15->setText(tr(porttexts::kOpenCaption));
}

void Form1::showPortLost()
{
    Label11->setText(tr(porttexts::kClosed));
    Command15->setText(tr(porttexts::kOpenCaption));
}

void Form1::openport()
{
    if (link_.portopen())
        return;
    if (!openChosenPort())
        showCannotOpen();
}

void Form1::showCannotOpen()
{
    const QString port = Combo5->currentText().trimmed();
    Label11->setText(openFailureStatus(openFailure_, port));
    boxes_.errorExplained(tr(porttexts::kCannotOpen), openFailureLine(openFailure_, port));
}

void Form1::Command15_Click()
{
    BoxesOver over(boxes_, this);
    if (link_.portopen()) {
        link_.closePort();
        showPortClosed();
        return;
    }
    if (!openChosenPort())
        showCannotOpen();
}

void Form1::Label9_DblClick()
{
    Command15_Click();
}

void Form1::Combo5_Click()
{
    link_.closePort();
    showPortClosed();
}

} // namespace veluna
