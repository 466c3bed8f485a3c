#pragma once
// The warnings Qt's log takes while one of these lives (the port's log on
// standard error is made of them).
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace veluna::test {

class LoggedWarnings {
public:
    LoggedWarnings()
    {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                lines().append(text);
        });
    }
    ~LoggedWarnings() { qInstallMessageHandler(previous_); }
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    static QStringList &lines()
    {
        static QStringList logged;
        return logged;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

} // namespace veluna::test
