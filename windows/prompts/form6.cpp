/*
 * Builds two look-alike groups, one for each way of calling, and sends the place chosen in a group
 * when that group's button is clicked. buildGroup makes and lays out one group and returns its
 * controls, which the constructor stores in the members. The frames are then widened and the
 * window sized last, since each step measures the one before. Both buttons end in writePlace and
 * differ in the list and the rules they pass. Defaults come back whenever the program shows the
 * hidden window.
 */
#include "form6.h"

#include "core/commands/handheldrequest.h"
#include "promptplace.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/widgets.h"
#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace veluna {

namespace {

constexpr int kWidthTwips = 5580;
constexpr int kHeightTwips = 2970;

} // namespace

Form6::Form6(CommandRoad &road, QWidget *parent)
    : QWidget(parent, prompts::kPromptWindowFlags),
      road_(road)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("手持呼叫器设置"));
    // The captions are marked for translation here because tr() in buildGroup sees a variable,
    // from which the translation tools can't collect the text.
    const PlaceGroup byTable
        = buildGroup("Frame1", QT_TRANSLATE_NOOP("veluna::Form6", "餐桌号方式"), 240, "Combo1", "Label3", "Command1");
    Frame1 = byTable.frame;
    Combo1 = byTable.list;
    Label3 = byTable.sentence;
    Command1 = byTable.button;
    const PlaceGroup byPager
        = buildGroup("Frame2", QT_TRANSLATE_NOOP("veluna::Form6", "传呼号方式"), 1560, "Combo2", "Label1", "Command2");
    Frame2 = byPager.frame;
    Combo2 = byPager.list;
    Label1 = byPager.sentence;
    Command2 = byPager.button;
    // The controls may have been spread beyond their frames. Both frames get one common width
    // before takeDrawnSize measures how far they reach.
    prompts::widenToControls({Frame1, Frame2});
    prompts::takeDrawnSize(this, kWidthTwips, kHeightTwips);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Form6_Load();
}

// One way of calling: its place list, the rest of the sentence, its button.
Form6::PlaceGroup Form6::buildGroup(const char *frame, const char *caption, int top, const char *list,
                                    const char *label, const char *button)
{
    PlaceGroup made;
    made.frame = new QGroupBox(tr(caption), this);
    made.frame->setObjectName(QLatin1String(frame));
    // With tops of 240 and 1560 and a height of 975, the first frame ends at 1215 twips and leaves
    // 345 free above the second.
    made.frame->setGeometry(twipsRect(480, top, 4695, 975, logicalDpiOf(this)));
    made.sentence = makeLabel(QLatin1String(label), shownName(codes::kPlaceSentenceRest), made.frame);
    made.list = makeList(QLatin1String(list), shownNames(codes::kPlaces), made.frame, made.sentence);
    made.button = makeButton(QLatin1String(button), tr("写入"), made.frame);
    // The list, label and button are children of the frame, so these twips count from the frame's
    // corner, not the window's.
    prompts::placeControl(made.list, 360, 420, 1095, 300);
    prompts::placeLabel(made.sentence, 1680, 480);
    prompts::placeControl(made.button, 3600, 383, 735, 375);
    // Moves the frame's own children but doesn't resize the frame; widenToControls does that once
    // both groups exist.
    prompts::spreadApart(made.frame);
    return made;
}

void Form6::Form6_Load()
{
    for (const auto &[list, entry] :
         {std::pair{Combo1, handheld::kDefaultPlaceByTable}, std::pair{Combo2, handheld::kDefaultPlaceByPager}}) {
        list->setCurrentIndex(entry);
        list->setEditText(list->itemText(entry));
    }
}

void Form6::showEvent(QShowEvent *event)
{
    // Each opening asked for by the program starts from the defaults.
    if (!event->spontaneous())
        Form6_Load();
    QWidget::showEvent(event);
}

void Form6::Command1_Click()
{
    writePlace(Combo1, handheld::kByTable);
}

void Form6::Command2_Click()
{
    writePlace(Combo2, handheld::kByPager);
}

void Form6::writePlace(const ListCombo *list, const CommandRules &rules)
{
    // The lambda holds the list, not its index, so the selection is read when the road calls
    // build.
    road_.run({
        .rules = rules,
        .build = [list] { return handheld::placeRequest(selectedIndex(list)); },
        .window = this,
    });
}

} // namespace veluna
