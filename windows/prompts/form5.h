#pragma once
// The voice caller prompt window: what a voice message unit says for the
// table callers (number language, call initiator, the phrase of each key).
#include <QPoint>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veluna {

class CommandRoad;
class ListCombo;

class form5 : public QWidget {
    Q_OBJECT
public:
    // The write takes the program's command road.
    explicit form5(CommandRoad &road, QWidget *parent = nullptr);

    // Drawn place on the screen (twips).
    static constexpr QPoint kDrawnPlace{4530, 3420};

    QLabel *Label1;     // "数字号码"
    ListCombo *Combo1;  // language of spoken numbers
    QLabel *Label2;     // "呼叫发起人"
    ListCombo *Combo2;  // call initiator; emptied: not set
    QLabel *Label4;     // "按键提示语", heading of the key lists
    QLabel *Label3;     // "1键："
    ListCombo *Combo3;  // phrase of key 1; emptied: not set
    QLabel *Label5;     // "2键："
    ListCombo *Combo4;  // phrase of key 2
    QCheckBox *Check1;  // key 2 has a phrase
    QLabel *Label6;     // "3键："
    ListCombo *Combo5;  // phrase of key 3
    QCheckBox *Check2;  // key 3 has a phrase
    QPushButton *Command1; // sends the settings

    void form5_Load();
    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();

    CommandRoad &road_;
};

} // namespace veluna
