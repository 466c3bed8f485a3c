// What Qt draws itself, on a real X server in the Chinese interface: the
// file dialog the read window opens and a field's right-click menu speak
// Chinese through Qt's own catalogue.
#include "mainwindowshown.h"

#include "core/texts/language.h"
#include "windows/read/filedialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace veluna::test {
namespace {

class QtOwnTextsOnScreen : public MainWindowShown<> {
protected:
    void SetUp() override
    {
        installLanguage(Language::Chinese); // as the program starts in the C locale
        MainWindowShown::SetUp();
    }

    // Runs `open` and, once `find` sees what it opened on the screen, hands
    // it to `look` and lets `close` end it.
    template <typename Shown>
    bool whileShown(const std::function<void()> &open, const std::function<Shown *()> &find,
                    const std::function<void(Shown *)> &look, const std::function<void(Shown *)> &close)
    {
        bool seen = false;
        QTimer watch;
        int waited = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            Shown *shown = find();
            if (!shown || !shown->windowHandle() || !shown->windowHandle()->isExposed()) {
                if (++waited > 250) // 5 s
                    watch.stop();
                return;
            }
            watch.stop();
            QTest::qWait(300); // the window manager's frame, the painting
            look(shown);
            seen = true;
            close(shown);
        });
        watch.start(20);
        open();
        while (watch.isActive())
            QTest::qWait(20);
        return seen;
    }

    static QStringList textsOf(const QWidget *window)
    {
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible())
                texts.append(label->text());
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible())
                texts.append(button->text());
        return texts;
    }
};

TEST_F(QtOwnTextsOnScreen, TheFileDialogSpeaksChinese)
{
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    QStringList texts;
    const bool seen = whileShown<QFileDialog>(
        [&] { dialogs.saveFile(main.get(), folder.filePath(QStringLiteral("veluna-host.bin"))); },
        [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [&](QFileDialog *dialog) {
            keepShot(grabScreen(dialog->frameGeometry()), QStringLiteral("file-dialog-zh"));
            texts = textsOf(dialog);
        },
        [](QFileDialog *dialog) { dialog->reject(); });
    ASSERT_TRUE(seen) << "no file dialog came up";
    for (const char *word : {"查找范围：", "文件名称(&N)：", "文件类型：", "保存(&S)", "取消"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(word))) << word << " among " << texts.join(u'|').toStdString();
    for (const char *word : {"Look in:", "File &name:", "&Save", "Cancel"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(word))) << word;
}

TEST_F(QtOwnTextsOnScreen, AFieldsRightClickMenuSpeaksChinese)
{
    QLineEdit *field = main->Text1[0];
    field->setText(QStringLiteral("12"));
    QStringList items;
    const bool seen = whileShown<QMenu>(
        [&] { // what a right click on the field sends it
            const QPoint at = field->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
            QApplication::sendEvent(field, &click);
        },
        [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
        [&](QMenu *menu) {
            keepShot(grabScreen(menu->geometry().united(main->frameGeometry())), QStringLiteral("field-menu-zh"));
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    items.append(action->text().section(QLatin1Char('\t'), 0, 0));
        },
        [](QMenu *menu) { menu->close(); });
    ASSERT_TRUE(seen) << "no menu came up";
    EXPECT_EQ(items, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));
}

} // namespace
} // namespace veluna::test
