#pragma once
// A push button whose caption goes onto as many lines as its width needs,
// for buttons designed narrower than their caption.
#include <QPushButton>

namespace veluna {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString &caption, QWidget *parent);

    // Where the caption's lines stand inside the button.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionRoom() const;
};

} // namespace veluna
