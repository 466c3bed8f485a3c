#pragma once
// The binding window: a table list walked one table at a time, as the read
// window's 导入… starts it. Every row of the list with its state, the
// current one in large letters (which table, which pagers, what to do);
// 绑定 (or Enter) binds it as the bind group's 写入 does, with the
// service-key notice over the main window for the whole wait; 跳过 moves
// on; 停止 or a close of the window ends the walk between waits. At the
// end its summary, 重试未响应 (the rows that had no reply walked again), 导出…
// of the walked list with each caller code, and 读取核对: the host read back
// and each listed row looked for in it.
#include "core/series/tablewalk.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace veluna {

class CommandRoad;
class FileDialogs;
class NoticeWindow;
struct MemoryImages;
struct WalkCheck;

class BindingWindow : public QWidget {
    Q_OBJECT
public:
    // `notice`: the main window's service-key notice (none: no notice);
    // `folder`: where 导出… proposes its file.
    BindingWindow(CommandRoad &road, MemoryImages &images, FileDialogs &dialogs, NoticeWindow *notice,
                  const QString &folder, QWidget *parent);
    ~BindingWindow() override;

    // The walk's side: the window shows itself, modal, as the walk begins.
    WalkSide &side();
    // Once the walk has ended: its summary and what can be done with it,
    // until the operator closes the window. At once when a close ended it.
    void showEnd();
    // The window was closed while the walk ran.
    bool closedDuringWalk() const { return closedDuringWalk_; }
    // The row whose word the window awaits; none meanwhile.
    std::optional<std::size_t> awaitedRow() const { return awaited_; }

    QLabel *positionText;   // "第 3 个，共 40 个", or what a read back is doing
    QLabel *tableText;      // the current table, in large letters
    QLabel *pagerText;      // its pagers
    QLabel *instruction;    // what to do now; the summary at the end
    QTableWidget *rowList;  // every row of the list with its state
    QProgressBar *readProgress; // the read of 读取核对
    QPushButton *bindButton;    // "绑定": binds the current row (Enter does the same)
    QPushButton *skipButton;    // "跳过": moves on to the next row
    QPushButton *stopButton;    // "停止": ends the walk here
    QPushButton *retryButton;   // "重试未响应": the rows that had no reply, walked again
    QPushButton *exportButton;  // "导出…": the walked list with each caller code
    QPushButton *checkButton;   // "读取核对": the host read back and checked
    QPushButton *closeButton;   // "关闭"

signals:
    // The window awaits the operator's word on `row`.
    void wordAwaited(int row);
    // The walk's end is shown.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The list's columns.
    enum Column { kLineColumn, kTableColumn, kPagersColumn, kStateColumn, kColumns };
    class Side;
    class ReadSide;
    void buildWindow();
    void placeOverParent();
    void begin(int rows, const QString &title);
    WalkWord awaitWord(const WalkReport &walk, std::size_t row);
    void choose(WalkWord word);
    void showBinding(const WalkReport &walk, std::size_t row);
    void showRow(const WalkRow &row, std::size_t index);
    void showCurrent(const WalkReport &walk, std::size_t row);
    void showNotice();
    void hideNotice();
    void setWordControls(bool enabled);
    void setEndControls(bool enabled);
    void showSummary();
    void retryUnanswered();
    void exportRecord();
    void checkOnHost();
    void markMismatches(const WalkCheck &check, const std::vector<std::size_t> &notHeld);

    CommandRoad &road_;
    MemoryImages &images_;
    FileDialogs &dialogs_;
    NoticeWindow *notice_;
    QString folder_;
    std::unique_ptr<Side> side_;
    struct Shown; // the notice and the boxes' owner while they are taken
    std::unique_ptr<Shown> shown_;
    QEventLoop *loop_ = nullptr;
    std::optional<std::size_t> awaited_;
    std::optional<WalkWord> word_;
    bool closedDuringWalk_ = false;
    bool walking_ = false;
    bool atEnd_ = false;
    WalkReport report_;
};

} // namespace veluna
