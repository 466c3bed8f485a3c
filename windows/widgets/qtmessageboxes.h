#pragma once
#include "windows/widgets/messageboxes.h"

namespace veluna {

// The boxes an operator sees: centred over the window whose command shows
// them (else the active window), with the interface's button captions
// whether Qt's own catalogue is there or not.
class QtMessageBoxes : public MessageBoxes {
public:
    void error(const QString &text, const QString &title = translated(kErrorTitle)) override;
    bool question(const QString &text, const QString &title) override;
    bool questionChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen) override;
    bool summaryOffering(const QString &text, const QString &title, bool failed, const QString &offer) override;
    void errorExplained(const QString &text, const QString &detail, const QString &title = translated(kErrorTitle)) override;
    void plain(const QString &text, const QString &title) override;
    bool confirm(const QString &text, const QString &title) override;
    bool confirmChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen) override;
};

} // namespace veluna
