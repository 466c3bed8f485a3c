// The port row: opening on demand, the open/close toggle, picking a port.
#include "form1.h"

#include "common/listcombo.h"
#include "common/messageboxes.h"
#include "serial/portnames.h"
#include "serial/seriallink.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace veluna {

namespace {
const QString kCannotOpen = QStringLiteral("没发现此端口或端口已被其它程序占用!");
}

// The label and button change only after the link has opened, so a false result leaves the row as
// it was. False covers both a name without a usable number and a port that would not open.
bool Form1::openChosenPort()
{
    const QString name = Combo5->currentText();
    const auto number = portNumberFromName(name);
    if (!number) {
        qWarning().noquote() << QStringLiteral("port name \"%1\" ends in no port number 1..9").arg(name);
        return false;
    }
    if (!link_.openPort(*number))
        return false;
    Label11->setText(name + QStringLiteral("已打开"));
    Command15->setText(QStringLiteral("关闭"));
    return true;
}

void Form1::showPortClosed()
{
    Label11->setText(QStringLiteral("串口已关闭"));
    Command15->setText(QStringLiteral("打开"));
}

void Form1::showPortLost()
{
    Label11->setText(QStringLiteral("串口关闭"));
    Command15->setText(QStringLiteral("打开"));
}

// Reports a failure only by its message box; a caller such as runCommand has to look at portopen
// afterwards.
void Form1::openport()
{
    if (link_.portopen)
        return;
    if (!openChosenPort())
        boxes_.error(kCannotOpen);
}

void Form1::Command15_Click()
{
    BoxesOver over(boxes_, this);
    if (link_.portopen) {
        link_.closePort();
        showPortClosed();
        return;
    }
    if (!openChosenPort())
        boxes_.error(kCannotOpen);
}

void Form1::Label9_DblClick()
{
    Command15_Click();
}

// A pick only closes the current port. The newly chosen one is opened later, by the toggle or by
// the next command through openport, which reads the list's text then.
void Form1::Combo5_Click()
{
    link_.closePort();
    showPortClosed();
}

} // namespace veluna
