/*
 * Builds the prompt window once, fills its lists and check boxes with defaults, and on the
 * button's click hands the command road a way to build the request. The order of construction
 * matters: buildWindow creates the controls, places them and spreads them apart, and takeDrawnSize
 * then measures the result to fix the window's size. form5_Load runs in the constructor and again
 * whenever the program shows the hidden window, so choices don't survive closing and reopening. No
 * copy of the choices is kept; the controls are the state, read when the request is built.
 */
#include "form5.h"

#include "promptplace.h"
#include "core/commands/voicepromptrequest.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/widgets.h"
#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "windows/widgets/listcombo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

namespace veluna {

namespace {

// Outer size with title bar and border. takeDrawnSize takes off 90 and 450 twips, which leaves
// 5385 by 2340, or 359 by 156 pixels at 96 dpi.
constexpr int kWidthTwips = 5475;
constexpr int kHeightTwips = 2790;
const QColor kBackground(0xC0, 0xC0, 0xC0);

// The box has no text of its own, so its meaning goes into the accessible name, where a screen
// reader finds it.
QCheckBox *makeCheck(const char *name, const QString &meaning, QWidget *parent)
{
    auto *check = new QCheckBox(parent);
    check->setObjectName(QLatin1String(name));
    check->setAccessibleName(meaning);
    return check;
}

} // namespace

form5::form5(CommandRoad &road, QWidget *parent)
    : QWidget(parent, prompts::kPromptWindowFlags),
      road_(road)
{
    setObjectName(QStringLiteral("form5"));
    setWindowTitle(tr("语音提示类型设置"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kBackground);
    setPalette(grey);
    setAutoFillBackground(true);
    buildWindow();
    prompts::takeDrawnSize(this, kWidthTwips, kHeightTwips);
    form5_Load();
}

void form5::buildWindow()
{
    using prompts::placeControl;
    using prompts::placeLabel;
    // The three key lists share these phrases, so an index means the same phrase in each of them.
    const QStringList phrases = shownNames(codes::kKeyPhrases);

    // Each label is made before its list, because makeList takes it as an argument.
    Label1 = makeLabel(QStringLiteral("Label1"), tr("数字号码"), this);
    Combo1 = makeList(QStringLiteral("Combo1"), shownNames(codes::kLanguages), this, Label1);
    Label2 = makeLabel(QStringLiteral("Label2"), tr("呼叫发起人"), this);
    Combo2 = makeList(QStringLiteral("Combo2"), shownNames(codes::kCallInitiators), this, Label2);
    Label4 = makeLabel(QStringLiteral("Label4"), tr("按键提示语"), this);
    Label3 = makeLabel(QStringLiteral("Label3"), tr("1键："), this);
    Combo3 = makeList(QStringLiteral("Combo3"), phrases, this, Label3);
    Label5 = makeLabel(QStringLiteral("Label5"), tr("2键："), this);
    Combo4 = makeList(QStringLiteral("Combo4"), phrases, this, Label5);
    Check1 = makeCheck("Check1", tr("2键有提示语"), this);
    Label6 = makeLabel(QStringLiteral("Label6"), tr("3键："), this);
    Combo5 = makeList(QStringLiteral("Combo5"), phrases, this, Label6);
    Check2 = makeCheck("Check2", tr("3键有提示语"), this);
    Command1 = makeButton(QStringLiteral("Command1"), tr("写入"), this);

    // Twips from the window's inner corner: at 96 dpi 15 twips make a pixel, so 360, 420 becomes
    // 24, 28.
    placeLabel(Label1, 360, 420);
    placeControl(Combo1, 240, 840, 1095, 300);
    placeLabel(Label2, 1680, 420);
    placeControl(Combo2, 1680, 840, 855, 300);
    placeLabel(Label4, 3120, 420);
    placeLabel(Label3, 2760, 900);
    placeControl(Combo3, 3360, 840, 1215, 300);
    placeLabel(Label5, 2760, 1440);
    placeControl(Combo4, 3360, 1380, 1215, 300);
    placeControl(Check1, 4800, 1440, 255, 180);
    placeLabel(Label6, 2760, 1980);
    placeControl(Combo5, 3360, 1920, 1215, 300);
    // Taller than Check1 but still centred on its list: 1883 + 375/2 is about 2070, as is Combo5's
    // 1920 + 300/2. placeControl grows controls about their centre, which keeps them level.
    placeControl(Check2, 4800, 1883, 255, 375);
    placeControl(Command1, 480, 1800, 735, 375);
    // Has to follow the placing calls, which record the drawn columns it works from.
    prompts::spreadApart(this);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void form5::form5_Load()
{
    const voiceprompt::ListDefaults entries = voiceprompt::kListDefaults;
    const std::pair<ListCombo *, int> defaults[] = {{Combo1, entries.language},
                                                    {Combo2, entries.initiator},
                                                    {Combo3, entries.key1},
                                                    {Combo4, entries.key2},
                                                    {Combo5, entries.key3}};
    for (const auto &[list, entry] : defaults) {
        // Index and text are both set, so a list that was emptied or typed over shows its default
        // entry again.
        list->setCurrentIndex(entry);
        list->setEditText(list->itemText(entry));
    }
    Check1->setChecked(true);
    Check2->setChecked(true);
}

void form5::showEvent(QShowEvent *event)
{
    // Each opening asked for by the program starts from the defaults; the
    // window system's own showings (restoring) keep the choices.
    if (!event->spontaneous())
        form5_Load();
    QWidget::showEvent(event);
}

void form5::Command1_Click()
{
    // The road gets a function instead of a finished request, so the controls are read at the
    // moment it calls build. The lambda holds this, so the window must still exist then.
    road_.run({
        .rules = voiceprompt::kPrompts,
        .build = [this] {
            // The initiator and key 1 pass their text beside the index, as an emptied list means
            // "not set" there. Keys 2 and 3 pass their check box instead.
            return voiceprompt::promptRequest({
                .language = selectedIndex(Combo1),
                .initiator = {.text = Combo2->currentText(), .index = selectedIndex(Combo2)},
                .key1 = {.text = Combo3->currentText(), .index = selectedIndex(Combo3)},
                .key2 = {.checked = Check1->isChecked(), .index = selectedIndex(Combo4)},
                .key3 = {.checked = Check2->isChecked(), .index = selectedIndex(Combo5)},
            });
        },
        .window = this,
    });
}

} // namespace veluna
