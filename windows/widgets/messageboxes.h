#pragma once
// Every outcome the operator sees is one of four modal boxes.
#include "core/images/boxtext.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

#include <QString>

class QWidget;

namespace veluna {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Stop icon, one OK button.
    virtual void error(const QString &text, const QString &title = translated(kErrorTitle)) = 0;
    // An error whose `detail` (why) stands on a line of its own under `text`.
    virtual void errorExplained(const QString &text, const QString &detail, const QString &title = translated(kErrorTitle))
    {
        error(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail, title);
    }
    // No icon, one OK button.
    virtual void plain(const QString &text, const QString &title) = 0;
    // Stop icon, OK and Cancel; true only for OK.
    virtual bool confirm(const QString &text, const QString &title) = 0;
    // A confirmation with a check box `choice` under its text: `chosen`
    // comes in as the box's state and goes out as the operator left it;
    // true only for OK. Boxes without check boxes ask the confirmation.
    virtual bool confirmChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen)
    {
        (void)choice;
        (void)chosen;
        return confirm(text, title);
    }

    // A question before a series of writes (an import, a restore): the
    // question icon, OK and Cancel; true only for OK. Boxes without it ask
    // the confirmation.
    virtual bool question(const QString &text, const QString &title) { return confirm(text, title); }
    virtual bool questionChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen)
    {
        return confirmChoosing(text, title, choice, chosen);
    }

    // A summary (an error or plain) with a second button `offer` beside OK;
    // true only when the operator pressed it. Boxes without it show the
    // summary alone.
    virtual bool summaryOffering(const QString &text, const QString &title, bool failed, const QString &offer)
    {
        (void)offer;
        failed ? error(text, title) : plain(text, title);
        return false;
    }

    // The window whose command shows the boxes; they are centred over it.
    QWidget *owner() const { return owner_; }
    void setOwner(QWidget *window) { owner_ = window; }

private:
    QWidget *owner_ = nullptr;
};

// A box the core words: plain or an error, with its title.
inline void showBox(MessageBoxes &boxes, const BoxText &box)
{
    if (box.kind == BoxText::Kind::Plain)
        boxes.plain(box.text, box.title);
    else
        boxes.error(box.text, box.title);
}

// Boxes shown while it lives belong to `window`; the previous owner returns.
class BoxesOver {
public:
    BoxesOver(MessageBoxes &boxes, QWidget *window) : boxes_(boxes), previous_(boxes.owner())
    {
        boxes_.setOwner(window);
    }
    ~BoxesOver() { boxes_.setOwner(previous_); }
    BoxesOver(const BoxesOver &) = delete;
    BoxesOver &operator=(const BoxesOver &) = delete;

private:
    MessageBoxes &boxes_;
    QWidget *previous_;
};

} // namespace veluna
