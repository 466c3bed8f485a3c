// Pager writes typed into the main window as an operator does them (click
// 传呼号, select all, type a number, click 写入, close the box with Enter)
// against the simulated host program, its replies not paced. Prints the
// resident memory as the writes go on.
//
//   pagerwrites_bench [writes [second-ms]]   defaults 1000 writes, 20 ms
//
// The host answers at once, so a write lasts one waiting period: the
// second is shortened (20 ms against the real 1 s) to keep 1000 writes to
// about half a minute.
#include "benchsupport.h"

#include "app/tool.h"
#include "tests/support/residentmemory.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

using namespace veluna;
using test::residentKilobytes;

// Presses Enter on the next modal box once it shows, and keeps its text.
class BoxCloser : public QObject {
public:
    QString lastText;

    void armForNextBox()
    {
        QTimer::singleShot(0, this, [this] { closeWhenShown(); });
    }

private:
    void closeWhenShown()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(1, this, [this] { closeWhenShown(); });
            return;
        }
        lastText = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    }
};

void writeOnePager(Form1 &window, BoxCloser &closer, int number)
{
    QLineEdit *pager = window.Text1[0];
    QTest::mouseClick(pager, Qt::LeftButton);
    QTest::keyClick(pager, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pager, QString::number(number));
    closer.armForNextBox();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
}

} // namespace

int main(int argc, char **argv)
{
    bench::runOffscreenByDefault();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    const int writes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int secondMs = argc > 2 ? std::atoi(argv[2]) : 20;

    bench::HostSimulator host({});
    if (host.device().isEmpty())
        return 1;
    host.exportAsCom1();

    const std::set<int> checkpoints{1, 50, 100, 200, 300, 500, 700, 850, 1000, writes};
    int succeeded = 0;
    QString otherBox;
    {
        Tool tool;
        tool.link.setSecond(std::chrono::milliseconds(secondMs));
        tool.window.show();
        if (!QTest::qWaitForWindowExposed(&tool.window)) {
            std::fprintf(stderr, "the main window was not exposed\n");
            return 1;
        }
        QTest::mouseClick(tool.window.Text1[1], Qt::LeftButton);
        QTest::keyClicks(tool.window.Text1[1], QStringLiteral("1234567"));

        BoxCloser closer;
        std::printf("pager writes into the main window (%s) against the simulator on %s, second %d ms\n",
                    qPrintable(QGuiApplication::platformName()), host.device().constData(), secondMs);
        const long before = residentKilobytes();
        std::printf("  resident before the first write: %.1f MB\n", before / 1024.0);
        QElapsedTimer wall;
        wall.start();
        for (int write = 1; write <= writes; ++write) {
            writeOnePager(tool.window, closer, 1 + (write - 1) % 40);
            if (closer.lastText == QStringLiteral("设置传呼号成功！"))
                ++succeeded;
            else
                otherBox = closer.lastText;
            if (checkpoints.contains(write)) {
                const long now = residentKilobytes();
                std::printf("  after %4d writes: resident %.1f MB (+%.2f MB, %.1f s)\n", write, now / 1024.0,
                            (now - before) / 1024.0, wall.elapsed() / 1000.0);
                std::fflush(stdout);
            }
        }
    }
    host.end();
    std::printf("  %d of %d writes succeeded%s%s\n", succeeded, writes, otherBox.isEmpty() ? "" : "; other box: ",
                qPrintable(otherBox));
    return succeeded == writes ? 0 : 1;
}
