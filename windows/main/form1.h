#pragma once
// The main window: the port controls, one group per device operation and
// the general buttons. Its handlers are spread over one file per group.
#include "line/openproblem.h"
#include "windows/widgets/commandroad.h"

#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veluna {

class ListCombo;
class MessageBoxes;
class NoticeWindow;
class SerialLink;
class form3;
class form5;
class Form6;
struct MemoryImages;

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(SerialLink &link, MessageBoxes &boxes, MemoryImages &images, QWidget *parent = nullptr);
    ~Form1() override;

    // Opens the chosen port if it is closed; shows why when it cannot.
    void openport();

    // Picks the greeting box of every fifteenth background click; the
    // default draws from a generator seeded from the clock.
    void setGreetingDraw(std::function<int()> draw) { drawGreeting_ = std::move(draw); }

    // --- port row --------------------------------------------------------
    QLabel *Label9;        // "通讯端口"; a double click opens or closes the port
    ListCombo *Combo5;     // port name COM1..COM8
    QPushButton *Command15; // opens or closes the port
    QLabel *Label10;       // "端口状态："
    QLabel *Label11;       // port status

    // --- receiver frequency row ------------------------------------------
    QLabel *Label8;        // "接收器频率   （MHZ）"
    ListCombo *Combo2;     // receiver frequency 314.2..315.6
    QPushButton *Command13; // writes the receiver frequency
    QLabel *Label18;       // "接收器号码" (hidden)
    QLineEdit *Text10;     // receiver number for the frequency (hidden)

    // --- transmitter frequency row ---------------------------------------
    QLabel *Label12;       // "发射机频率  （MHZ）"
    QLineEdit *Text7;      // transmitter frequency in MHz
    QPushButton *Command14; // writes or clears the transmitter frequency

    // --- repeater and message unit ---------------------------------------
    QGroupBox *Frame10;    // "增强器内容"
    QPushButton *Command16; // registers a caller in the repeater
    QPushButton *Command17; // removes a caller from the repeater
    QGroupBox *Frame9;     // "信息机类型"
    ListCombo *Combo3;     // message-unit type 数字/语音
    QPushButton *Command20; // writes the message-unit type
    QLabel *displayIntervalLabel; // "显示间隔(秒)"
    QLineEdit *displayInterval;   // display interval in seconds; empty: the mode's default

    // --- pager ------------------------------------------------------------
    QGroupBox *Frame1;     // "设置传呼机"
    std::array<QLabel *, 6> Label1;     // captions of the pager fields
    std::array<QLineEdit *, 2> Text1;   // pager number, address code
    std::array<ListCombo *, 4> Combo1;  // model, polarity, rate, tone
    QPushButton *Command1; // writes a pager
    QGroupBox *Frame4;     // "删除传呼机"
    QLabel *Label4;        // "传呼号"
    QLineEdit *Text4;      // pager number to delete
    QPushButton *Command4; // deletes a pager

    // --- table callers ----------------------------------------------------
    QGroupBox *Frame3;     // "设置餐桌呼叫器"
    std::array<QLabel *, 5> Label3;     // captions of the table-caller fields
    std::array<QLineEdit *, 5> Text3;   // table, receiver (hidden), pagers 1..3
    QPushButton *Command3; // binds a table caller
    QGroupBox *Frame6;     // "删除餐桌呼叫器"
    QLabel *Label6;        // "餐桌号"
    QLineEdit *Text6;      // table number to delete
    QPushButton *Command5; // deletes a table caller

    // --- voice prompt windows ----------------------------------------------
    QGroupBox *Frame8;     // "语音提示类型设置"
    QPushButton *Command21; // opens the voice caller prompt window
    QPushButton *Command22; // opens the handheld caller prompt window

    // --- general buttons --------------------------------------------------
    QPushButton *Command6; // initialises the receiver
    QPushButton *Command7; // initialises the host
    QPushButton *Command12; // opens the memory reader
    QPushButton *Command9; // ends the program

    // --- never shown ------------------------------------------------------
    QGroupBox *Frame2;     // "设置接收器号码"
    QLabel *Label2;        // "接收器号码"
    QLineEdit *Text2;      // receiver number
    QPushButton *Command2; // sets the receiver number
    QGroupBox *Frame5;     // "删除催菜器"
    QLabel *Label5;        // "催菜器号码"
    QLineEdit *Text5;      // urge-dish device to delete
    QPushButton *Command10; // deletes an urge-dish device
    QGroupBox *Frame7;     // "设置催菜器"
    QLabel *Label13;       // "催菜器号码"
    QLineEdit *Text11;     // urge-dish device to set
    QPushButton *Command19; // sets an urge-dish device

    // --- notices shown while the host waits for a key at a device ----------
    NoticeWindow *Form2;   // service-key notice
    NoticeWindow *Form4;   // urge-dish notice

    // --- handlers ---------------------------------------------------------
    void Form1_Load();
    void Form1_Click();
    void Command15_Click();
    void Label9_DblClick();
    void Combo5_Click();
    void Command9_Click();
    void Command12_Click();
    // pager group
    void Command1_Click();
    void Command4_Click();
    // table caller groups
    void Command3_Click();
    void Command5_Click();
    // receiver and initialisation
    void Command13_Click();
    void Command2_Click();
    void Command6_Click();
    void Command7_Click();
    // transmitter, message-unit type and display
    void Command14_Click();
    void Command20_Click();
    void setdisplay();
    // repeater and urge-dish devices
    void Command16_Click();
    void Command17_Click();
    void Command19_Click();
    void Command10_Click();
    // voice prompt windows
    void Command21_Click();
    void Command22_Click();

signals:
    // The exit button was pressed: the port is released, the program ends.
    void endRequested();

public:
    // A close asked while a command runs is kept and carried out when the
    // command ends (a restore stops between its commands first); true when
    // it was kept.
    bool keepCloseWhileRunning();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QLayout *buildPortRow();
    QLayout *buildSettingRows();
    QGroupBox *buildPagerGroup();
    QGroupBox *buildPagerDeleteGroup();
    QGroupBox *buildTableCallerGroup();
    QGroupBox *buildTableCallerDeleteGroup();
    QGroupBox *buildPromptGroup();
    QLayout *buildButtonRow();
    void buildHiddenGroups();
    void placeOnScreen();
    void connectHandlers();
    void wireFieldRules();
    // Opens the port named in Combo5 and shows it open; false on failure.
    bool openChosenPort();
    // The box of a port that could not be opened.
    void showCannotOpen();
    void showPortClosed();
    // The port went away and the link closed it.
    void showPortLost();

    SerialLink &link_; // the port row's (portcontrols.cpp); the rest goes by road_
    OpenFailure openFailure_; // why the last opening failed
    MessageBoxes &boxes_;
    MemoryImages &images_;
    CommandRoad road_;
    form3 *form3_ = nullptr;
    form5 *form5_ = nullptr;
    Form6 *form6_ = nullptr;
    int clickcount_ = 0; // background clicks since the last greeting
    std::function<int()> drawGreeting_;
};

} // namespace veluna
