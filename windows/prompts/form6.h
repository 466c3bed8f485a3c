#pragma once
// The handheld caller prompt window: the calling place a voice message
// unit names for calls by table number and for calls by pager number.
#include <QPoint>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace veluna {

class CommandRoad;
struct CommandRules;
class ListCombo;

class Form6 : public QWidget {
    Q_OBJECT
public:
    // The writes take the program's command road.
    explicit Form6(CommandRoad &road, QWidget *parent = nullptr);

    // Drawn place on the screen (twips).
    static constexpr QPoint kDrawnPlace{4530, 3255};

    QGroupBox *Frame1;     // "餐桌号方式": calls by table number
    ListCombo *Combo1;     // calling place for calls by table number
    QLabel *Label3;        // the rest of the spoken sentence
    QPushButton *Command1; // sends command 21
    QGroupBox *Frame2;     // "传呼号方式": calls by pager number
    ListCombo *Combo2;     // calling place for calls by pager number
    QLabel *Label1;        // the rest of the spoken sentence
    QPushButton *Command2; // sends command 22

    void Form6_Load();
    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct PlaceGroup {
        QGroupBox *frame;
        ListCombo *list;
        QLabel *sentence;
        QPushButton *button;
    };
    PlaceGroup buildGroup(const char *frame, const char *caption, int top, const char *list, const char *label,
                          const char *button);
    void writePlace(const ListCombo *list, const CommandRules &rules);

    CommandRoad &road_;
};

} // namespace veluna
