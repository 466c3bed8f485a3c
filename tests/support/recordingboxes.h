#pragma once
// Message boxes that record what would have been shown, and answer
// confirmations from a script.
#include "windows/widgets/messageboxes.h"

#include <QList>
#include <QString>
#include <functional>

namespace veluna::test {

enum class BoxKind { Error, Plain, Confirm, Question };

struct ShownBox {
    BoxKind kind;
    QString title;
    QString text;
    QString choice = {}; // a confirmation's check box
    bool operator==(const ShownBox &) const = default;
};

class RecordingBoxes : public MessageBoxes {
public:
    QList<ShownBox> shown;
    QList<QWidget *> owners; // the window each box was shown over
    QList<QString> details;  // the line under each explained error's text
    QList<bool> confirmAnswers; // taken in order; OK when the list runs out
    QList<QString> choices;     // the check box of each confirmation that had one
    QList<bool> choiceAnswers;  // a check box as left on OK, in order; as it starts when the list runs out
    QList<QString> offers;      // the second button of each summary that had one
    QList<bool> offerAnswers;   // that button pressed, in order; OK when the list runs out
    std::function<void(const ShownBox &)> onShow;

    void error(const QString &text, const QString &title) override { record({BoxKind::Error, title, text}); }
    void errorExplained(const QString &text, const QString &detail, const QString &title) override
    {
        details.append(detail);
        record({BoxKind::Error, title, text});
    }
    void plain(const QString &text, const QString &title) override { record({BoxKind::Plain, title, text}); }
    bool confirm(const QString &text, const QString &title) override { return answer({BoxKind::Confirm, title, text}); }
    bool confirmChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen) override
    {
        return answerChoosing({BoxKind::Confirm, title, text, choice}, chosen);
    }
    bool question(const QString &text, const QString &title) override { return answer({BoxKind::Question, title, text}); }
    bool questionChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen) override
    {
        return answerChoosing({BoxKind::Question, title, text, choice}, chosen);
    }
    bool summaryOffering(const QString &text, const QString &title, bool failed, const QString &offer) override
    {
        offers.append(offer);
        record({failed ? BoxKind::Error : BoxKind::Plain, title, text});
        return offerAnswers.isEmpty() ? false : offerAnswers.takeFirst();
    }
    void clear()
    {
        offers.clear();
        shown.clear();
        owners.clear();
        details.clear();
        choices.clear();
    }

private:
    bool answer(const ShownBox &box)
    {
        record(box);
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    bool answerChoosing(const ShownBox &box, bool &chosen)
    {
        choices.append(box.choice);
        const bool ok = answer(box);
        if (ok && !choiceAnswers.isEmpty())
            chosen = choiceAnswers.takeFirst();
        return ok;
    }
    void record(const ShownBox &box)
    {
        shown.append(box);
        owners.append(owner());
        if (onShow)
            onShow(box);
    }
};

} // namespace veluna::test
