#include "toolonthehost.h"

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
    qunsetenv("VELUNA_COM1");
}

form3 &ToolOnTheHost::reader()
{
    if (!window->readWindow())
        QTest::mouseClick(window->Command12, Qt::LeftButton);
    return *window->readWindow();
}

form5 &ToolOnTheHost::voicePrompts()
{
    if (!window->voicePromptWindow())
        QTest::mouseClick(window->Command21, Qt::LeftButton);
    return *window->voicePromptWindow();
}

Form6 &ToolOnTheHost::handheldPrompts()
{
    if (!window->handheldPromptWindow())
        QTest::mouseClick(window->Command22, Qt::LeftButton);
    return *window->handheldPromptWindow();
}

QList<ShownBox> ToolOnTheHost::boxesOf(QAbstractButton *button)
{
    boxes.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes.shown;
}

} // namespace veluna::test
