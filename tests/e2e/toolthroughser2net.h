#pragma once
// The tool's main window with the simulated host behind ser2net: the
// operator has typed the server's tcp:// text into the port list.
#include "ser2netbridge.h"
#include "toolonthehost.h"

#include "windows/widgets/listcombo.h"

#include <QLineEdit>
#include <QTest>

namespace veluna::test {

class ToolThroughSer2Net : public ToolOnTheHost {
public:
    explicit ToolThroughSer2Net(Ser2NetBridge::Accepter accepter = Ser2NetBridge::Accepter::Raw,
                                const QString &line = QStringLiteral("9600n81"))
        : bridge(host.devicePath(), accepter, line)
    {
        window->Combo5->lineEdit()->selectAll();
        QTest::keyClicks(window->Combo5, bridge.portText());
    }

    Ser2NetBridge bridge;
};

} // namespace veluna::test
