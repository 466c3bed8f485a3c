#pragma once
// Walks the binding window that the read window's 导入… opens, from the
// test: finds the window once it is there, gives the word each row awaits
// and acts at the walk's end, each inside the window's own event loop.
#include "windows/read/bindingwindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace veluna::test {

class BindingWalker : public QObject {
public:
    // What the operator does when row `row` awaits a word; 绑定 by default.
    std::function<void(BindingWindow &, int row)> onWord = [](BindingWindow &window, int) { window.bindButton->click(); };
    // What the operator does at the walk's end; 关闭 by default.
    std::function<void(BindingWindow &)> onEnd = [](BindingWindow &window) { window.closeButton->click(); };

    QList<int> awaited; // the rows whose word was awaited, in order
    int ends = 0;
    QPointer<BindingWindow> window; // the window found last

    // Looks for the binding windows of `opener` from now on.
    explicit BindingWalker(QWidget &opener) : opener_(opener)
    {
        looking_.setInterval(1);
        connect(&looking_, &QTimer::timeout, this, [this] { look(); });
        looking_.start();
        // A walk that stops coming to its words is closed, and fails.
        stuck_.setSingleShot(true);
        stuck_.setInterval(kStuckMs);
        connect(&stuck_, &QTimer::timeout, this, [this] {
            ADD_FAILURE() << "the binding window awaited nothing for " << kStuckMs << " ms";
            if (window)
                window->close();
        });
    }

private:
    void look()
    {
        auto *found = opener_.findChild<BindingWindow *>();
        if (!found || found == window)
            return;
        window = found;
        stuck_.start();
        connect(found, &BindingWindow::wordAwaited, this, [this](int row) { word(row); }, Qt::QueuedConnection);
        connect(found, &BindingWindow::ended, this, [this] { end(); }, Qt::QueuedConnection);
        // Found while a word is awaited: its signal has gone already.
        if (const auto row = found->awaitedRow())
            QTimer::singleShot(0, this, [this, row = int(*row)] { word(row); });
    }
    void word(int row)
    {
        if (!window || window->awaitedRow() != std::size_t(row))
            return;
        awaited.append(row);
        stuck_.start();
        onWord(*window, row);
    }
    void end()
    {
        if (!window)
            return;
        ++ends;
        stuck_.stop();
        onEnd(*window);
    }

    static constexpr int kStuckMs = 30000; // a binding's wait is 3 s at most
    QWidget &opener_;
    QTimer looking_;
    QTimer stuck_;
};

} // namespace veluna::test
