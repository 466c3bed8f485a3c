#pragma once
// One job of the read window's file row: its button and what a press does,
// given the window's images, the road, the file dialogs and a way to show
// its outcome in the window's text field.
#include "core/images/typeddisplay.h"

#include <QString>
#include <QtGlobal>

class QWidget;

namespace veluna {

class CommandRoad;
class FileDialogs;
class MessageBoxes;
class NoticeWindow;
struct MemoryImages;
enum class ImageKind;

// What a job may show in the read window.
class ReadView {
public:
    virtual ~ReadView() = default;
    // `text` in the text field under `heading`, the window in its expanded size.
    virtual void showText(display::Heading heading, const QString &text) = 0;
    // The text field emptied and its heading hidden: what it showed was of
    // an image before.
    virtual void clearText() = 0;
    // The status labels from the images.
    virtual void showStatus() = 0;
    // The entry chosen in the item list.
    virtual int chosenItem() const = 0;
};

// The files the operator chose in this run.
class ChosenFiles {
public:
    // The folder of the file chosen last, else the home folder.
    QString folder() const;
    void chose(const QString &path);
    // The file an image was opened from, while the window holds it.
    QString openedFile(ImageKind kind) const;
    void opened(ImageKind kind, const QString &path);

private:
    QString lastFolder_;
    QString opened_[2]; // host, receiver
};

// What every job of the row is given.
struct RowJobParts {
    QWidget &window; // the boxes, the dialogs and the progress stand over it
    CommandRoad &road;
    MemoryImages &images;
    ReadView &view;
    FileDialogs *dialogs;
    NoticeWindow *serviceKeyNotice = nullptr; // over the main window while a table's binding waits
    ChosenFiles files;
    QString siteName; // the site's name, from the plan opened or written last

    MessageBoxes &boxes() const;
};

class RowJob {
public:
    // The job's button: its object name, its caption and its description
    // for a screen reader (both in the read window's translation), its
    // designed width in twips.
    struct Button {
        const char *name;
        const char *caption;
        const char *description;
        int widthTwips;
    };

    explicit RowJob(RowJobParts &parts) : parts_(parts) {}
    virtual ~RowJob() = default;
    RowJob(const RowJob &) = delete;
    RowJob &operator=(const RowJob &) = delete;

    virtual Button button() const = 0;
    // The button was pressed.
    virtual void run() = 0;

protected:
    RowJobParts &parts_;
};

// A text of the read window, in its translation.
QString readWindowText(const char *source);

} // namespace veluna
