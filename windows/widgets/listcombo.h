#pragma once
// An editable drop-down list as the operator uses it: text may be typed
// freely (nothing is inserted, nothing completed), and `picked` tells only
// of a choice made from the list (mouse, arrow keys, wheel).
#include <QComboBox>

namespace veluna {

class ListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ListCombo(const QStringList &items, QWidget *parent = nullptr);

signals:
    void picked(int index);

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool typed_ = false;
};

// The entry the operator has chosen, or -1 when the text in the box is not
// the text of the current entry (typed over, emptied). One rule for every
// list of the program.
int selectedIndex(const QComboBox *combo);

} // namespace veluna
