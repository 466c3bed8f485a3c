#pragma once
// The worked pager of the main window: pager 3, address 1234567, 数字新型,
// 正, 512, 音调2.
#include "windows/main/form1.h"

#include "windows/widgets/listcombo.h"

#include <QLineEdit>

namespace veluna::test {

inline void fillPager3Example(Form1 &window)
{
    window.Text1[0]->setText("3");
    window.Text1[1]->setText("1234567");
    window.Combo1[0]->setCurrentIndex(1); // 数字新型
    window.Combo1[1]->setCurrentIndex(1); // 正
    window.Combo1[2]->setCurrentIndex(0); // 512
    window.Combo1[3]->setCurrentIndex(1); // 音调2
}

} // namespace veluna::test
