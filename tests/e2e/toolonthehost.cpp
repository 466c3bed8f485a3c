/*
 * Puts the main window on COM1 and reaches its child windows by clicking the real buttons. The
 * port is exported before the window is built; each accessor clicks only while its window is
 * missing.
 */
#include "toolonthehost.h"

#include "support/openedwindows.h"

#include "windows/read/form3.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {

ToolOnTheHost::ToolOnTheHost()
{
    host.exportAsComPort(1);
    window = std::make_unique<Form1>(link, boxes, images);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        ADD_FAILURE() << "the main window was not exposed";
}

ToolOnTheHost::~ToolOnTheHost()
{
    link.closePort();
    // The environment belongs to the whole process, so a later test would still see the variable.
    qunsetenv("VELUNA_COM1");
}

form3 &ToolOnTheHost::reader()
{
    if (!readWindowOf(*window))
        QTest::mouseClick(window->Command12, Qt::LeftButton);
    return *readWindowOf(*window);
}

form5 &ToolOnTheHost::voicePrompts()
{
    if (!voicePromptWindowOf(*window))
        QTest::mouseClick(window->Command21, Qt::LeftButton);
    return *voicePromptWindowOf(*window);
}

Form6 &ToolOnTheHost::handheldPrompts()
{
    if (!handheldPromptWindowOf(*window))
        QTest::mouseClick(window->Command22, Qt::LeftButton);
    return *handheldPromptWindowOf(*window);
}

QList<ShownBox> ToolOnTheHost::boxesOf(QAbstractButton *button)
{
    // Emptied first, so boxes from earlier commands are not returned with this one's.
    boxes.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes.shown;
}

} // namespace veluna::test
