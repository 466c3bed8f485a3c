// A control is found by the words it shows: wherever a button, a group or
// a label's input carries an accessible name, that name holds the caption
// (the longer words belong to the description). One sweep over every window.
#include "support/form1fixture.h"
#include "support/openedwindows.h"

#include "windows/widgets/noticewindow.h"
#include "windows/read/form3.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace veluna::test {
namespace {

// The words of a caption: mnemonics, a trailing ellipsis or colon and the
// blanks around it left out.
QString wordsOf(QString caption)
{
    // Each ampersand is dropped and the character after it kept: "&Open" becomes "Open", and a
    // doubled "&&" becomes a single "&".
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    // The group repeats and is anchored at the end, so a mixed tail such as "... :" goes in one
    // pass while a colon inside the caption stays.
    caption.remove(QRegularExpression(QStringLiteral("(…|\\.\\.\\.|：|:|\\s)+$")));
    return caption.trimmed();
}

// Pairs a control with the text shown for it. The two can come from different widgets: for a
// label, the control is its buddy and the caption is the label's own text.
struct Captioned {
    QWidget *named;  // the control whose accessible name is read
    QString caption; // what the operator sees
};

QList<Captioned> captionedControls(QWidget *window)
{
    QList<Captioned> found;
    // The search goes through all descendants, but not the window itself. Labels without a buddy
    // are passed over, as they name no input.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            found.append({button, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            found.append({group, group->title()});
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            found.append({label->buddy(), label->text()});
    }
    return found;
}

class AccessibleCaptions : public Form1Fixture {};

TEST_F(AccessibleCaptions, EveryControlsAccessibleNameHoldsItsCaption)
{
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    QTest::mouseClick(window->Command21, Qt::LeftButton);
    QTest::mouseClick(window->Command22, Qt::LeftButton);
    // Fatal, because the sweep below dereferences these three windows, which the clicks above
    // open.
    ASSERT_TRUE(readWindowOf(*window) && voicePromptWindowOf(*window) && handheldPromptWindowOf(*window));
    // The notices are owned by this test, so they are destroyed before the fixture and its window;
    // the list of windows below only borrows them.
    const std::unique_ptr<NoticeWindow> notices[] = {std::unique_ptr<NoticeWindow>(makeServiceKeyNotice(window.get())),
                                                     std::unique_ptr<NoticeWindow>(makeUrgeDishNotice(window.get()))};
    QList<QWidget *> windows = {window.get(), readWindowOf(*window), voicePromptWindowOf(*window),
                                handheldPromptWindowOf(*window)};
    for (const auto &notice : notices)
        windows.append(notice.get());

    int captions = 0;
    for (QWidget *shown : windows) {
        for (const Captioned &control : captionedControls(shown)) {
            const QString words = wordsOf(control.caption);
            // Every string contains the empty one, so a control without words would pass for
            // nothing and inflate the count.
            if (words.isEmpty())
                continue;
            ++captions;
            const QString name = control.named->accessibleName();
            // An empty name passes: Qt then derives the name from the visible text. Only a name
            // set explicitly can hide the caption, and it may say more as long as it holds these
            // words.
            EXPECT_TRUE(name.isEmpty() || name.contains(words))
                << shown->objectName().toStdString() << "." << control.named->objectName().toStdString()
                << ": accessible name \"" << name.toStdString() << "\" without its caption \"" << words.toStdString()
                << "\"";
        }
    }
    // Guards against a sweep that passes because it found next to nothing, for instance if the
    // windows no longer held their controls.
    EXPECT_GT(captions, 50) << "the sweep found the windows' controls";
}

TEST_F(AccessibleCaptions, TheReadWindowsFileRowIsFoundByItsCaptions)
{
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    form3 *reader = readWindowOf(*window);
    ASSERT_TRUE(reader);
    const struct {
        QPushButton *button;
        const char *caption;
    } row[] = {{reader->Command6, "保存"}, {reader->Command7, "打开"},
                 {reader->Command9, "导入"},  {reader->Command10, "导出"},
                 {reader->Command8, "恢复到主机"}};
    for (const auto &[button, caption] : row) {
        // Asks for the name as assistive tools get it, including Qt's fallback to the button's
        // text, where the sweep above reads just the widget's property. The interface belongs to
        // Qt and is not deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(accessible);
        EXPECT_TRUE(accessible->text(QAccessible::Name).contains(QString::fromUtf8(caption)))
            << accessible->text(QAccessible::Name).toStdString();
        // Here a description is required as well, so the longer explanation can't be dropped when
        // a name is cut down to its caption.
        EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << caption;
    }
}

} // namespace
} // namespace veluna::test
