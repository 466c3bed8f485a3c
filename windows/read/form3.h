#pragma once
// The read window: reads the host's or a receiver's memory into the
// program's images and shows them, decoded item by item or as a hex
// listing. Its file row (filerow.h) runs the jobs on files and lists.
#include "rowjob.h"
#include "core/series/readseries.h"
#include "core/images/typeddisplay.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QResizeEvent;

namespace veluna {

class CommandRoad;
class FileDialogs;
class FileRow;
class ListCombo;
class MessageBoxes;
class NoticeWindow;
class RecordGrid;
struct MemoryImages;
struct MemoryRead;
struct BoxText;

class form3 : public QWidget, private ReadView {
    Q_OBJECT
public:
    // The reads take the program's command road (its link, its boxes, its
    // way of opening the port).
    form3(CommandRoad &road, MemoryImages &images, QWidget *parent = nullptr);
    ~form3() override;

    QPushButton *Command1;     // reads the host
    QPushButton *Command2;     // reads the internal receiver
    QPushButton *Command3;     // reads the external receiver
    QLabel *Label5;            // "请选择显示的项目"; five clicks show Command4
    QPushButton *Command4;     // hex listing of the latest read (hidden at load)
    QLabel *Label6;            // host status
    QPushButton *Command5;     // typed display of the chosen item
    ListCombo *Combo1;         // item to display
    QLabel *Label7;            // receiver status
    QLabel *Label1;            // progress caption
    QProgressBar *ProgressBar1; // progress of the read
    QLabel *Label4;            // table-caller heading
    QLabel *Label3;            // pager heading
    QLabel *Label2;            // byte-column heading of the listing
    QPlainTextEdit *Text1;     // listing or typed display
    // The typed display's records as a grid, beside the text field where
    // the window has been made wider than designed.
    RecordGrid *grid;
    // The file row below the text field, in the expanded size; each
    // button's job is a class of its own.
    QPushButton *Command6;     // "保存…": the latest completed read to a file (imagefilejobs.h)
    QPushButton *Command7;     // "打开…": a file taken as if just read (imagefilejobs.h)
    QPushButton *Command11;    // "对比…": a file compared with the window's image of its kind (comparejob.h)
    QPushButton *Command9;     // "导入…": a site's pagers written, or its table callers bound, from a list (importjob.h)
    QPushButton *Command10;    // "导出…": the chosen list of the host image to a file (exportjob.h)
    QPushButton *Command8;     // "恢复到主机": the host image written back (restorejob.h)
    QPushButton *Command12;    // "打印…": the host image as a site sheet, printed or as PDF (printjob.h)
    QPushButton *Command13;    // "站点方案…": a site plan shown beside the host image and applied (planjobs.h)
    QPushButton *Command14;    // "导出方案…": the host image written as a site plan (planjobs.h)

    // Code of the key phrase getvoicevalue appends.
    std::uint8_t voicecode = 0;

    // --- routines ---------------------------------------------------------
    // Appends the key phrase of voicecode to Text1 and repaints.
    void getvoicevalue();

    // --- handlers -----------------------------------------------------------
    void form3_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label5_Click();

    // The file dialogs of the file row (the system's unless replaced).
    void setFileDialogs(FileDialogs &dialogs);
    // The main window's service-key notice, for the bindings of a table list.
    void setServiceKeyNotice(NoticeWindow *notice);

    // The size of the window's inner area, compact or expanded: the text
    // field is out of sight in the compact one.
    QSize sizeOf(bool expanded) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildFileRow();
    // What the file row's jobs show in the window.
    void showText(display::Heading heading, const QString &text) override;
    void clearText() override;
    void showStatus() override;
    int chosenItem() const override;
    qreal widestCell() const;
    void placeHeadings();
    void takeSize(bool expanded);
    // The text field, the grid and the file row placed for the window's
    // size: as designed at the designed size; grown into the room beyond.
    void placeForSize();
    void showHeading(display::Heading heading);
    void showBox(const BoxText &box);
    class ReadSide;
    void readMemory(const MemoryRead &read);
    void beginRead(int maximum, const QString &caption);
    void concludeRead(const ReadReport &report);
    // Ends a read after a block went wrong: the box, the compact size, the
    // idle caption; the progress value stays.
    void endRead(const QString &message);
    // Ends a read after a fault of the line or of the store.
    void failRead(const MemoryRead &read);
    void setCaption(const QString &caption);
    void appendText1(const QString &text);

    CommandRoad &road_;
    MessageBoxes &boxes_;
    MemoryImages &images_;
    int listclicks_ = 0; // clicks on Label5 since the window loaded
    std::unique_ptr<FileDialogs> systemDialogs_;
    std::unique_ptr<FileRow> fileRow_;
    QRect designedText_; // the text field as designed
};

} // namespace veluna
