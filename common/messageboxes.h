#pragma once
// Every outcome the operator sees is one of three modal boxes.
#include <QString>

namespace veluna {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Stop icon, one OK button.
    virtual void error(const QString &text, const QString &title = QStringLiteral("错误")) = 0;
    // No icon, one OK button.
    virtual void plain(const QString &text, const QString &title) = 0;
    // Stop icon, OK and Cancel; true only for OK.
    virtual bool confirm(const QString &text, const QString &title) = 0;
};

} // namespace veluna
