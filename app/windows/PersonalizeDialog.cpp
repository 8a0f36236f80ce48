#include "app/windows/PersonalizeDialog.h"

#include "app/core/Settings.h"
#include "format/TextAlign.h"

#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

const ui::WindowLayout PersonalizeWindow{
    "Personalize", {3105, 795, 3435, 5940}, ui::Colour::LightGrey};

constexpr ui::Look option(const char* frame) {
    return {.back = ui::Colour::Cyan, .in = frame};
}
constexpr ui::Look nameBox{.back = ui::Colour::Yellow, .maxLength = 97};
constexpr ui::Look symbolBox{
    .back = ui::Colour::Yellow, .align = ui::Align::Centre, .maxLength = 2};
constexpr ui::Look centredPanel{
    .back = ui::Colour::Cyan, .border = true, .align = ui::Align::Centre};

// Three frames of option buttons, the symbol and name boxes, the exit strip.
// clang-format off
const ui::ControlRow PersonalizeControls[] = {
    {0,  "InMyName",    ControlKind::TextBox, "",                                   120,  4410, 3165, 285,  nameBox},
    {1,  "Frame1",      ControlKind::Frame,   "Change interest compound period",    120,  45,   3165, 1170, looks::cyan},
    {2,  "Frame3",      ControlKind::Frame,   "Change interest rate factor - days", 120,  1290, 3165, 1455, looks::cyan},
    {3,  "Frame2",      ControlKind::Frame,   "Change printer fonts",               120,  2820, 3165, 885,  looks::cyan},
    {4,  "InSy",        ControlKind::TextBox, "",                                   3000, 3780, 285,  285,  symbolBox},
    {5,  "ExitFonts",   ControlKind::Button,  "E&xit to Menu",                      930,  5490, 1635, 375,  looks::cyan},
    {6,  "Label1",      ControlKind::Label,   "",                                   0,    5430, 3435, 510,  looks::buttonStrip},
    {7,  "Label2",      ControlKind::Label,   " Type in your name",                 120,  4140, 3165, 285,  centredPanel},
    {8,  "PtrFt(1)",    ControlKind::Option,  "Courier New 11 point font.",         135,  540,  2535, 285,  option("Frame2")},
    {9,  "CPeriod(0)",  ControlKind::Option,  "Monthly",                            135,  270,  1095, 285,  option("Frame1")},
    {10, "CPeriod(1)",  ControlKind::Option,  "Bi-Monthly",                         135,  540,  1185, 285,  option("Frame1")},
    {11, "CPeriod(2)",  ControlKind::Option,  "Quarterly",                          135,  810,  1095, 285,  option("Frame1")},
    {12, "CPeriod(3)",  ControlKind::Option,  "Semi-Annual",                        1620, 270,  1410, 285,  option("Frame1")},
    {13, "CPeriod(4)",  ControlKind::Option,  "Annual",                             1620, 540,  1095, 285,  option("Frame1")},
    {14, "PtrFt(0)",    ControlKind::Option,  "Standard printer font.",             135,  270,  2310, 285,  option("Frame2")},
    {15, "IRFactor(0)", ControlKind::Option,  "365.25",                             135,  270,  900,  285,  option("Frame3")},
    {16, "IRFactor(1)", ControlKind::Option,  "365 Normal",                         135,  540,  1320, 285,  option("Frame3")},
    {17, "IRFactor(2)", ControlKind::Option,  "364",                                135,  810,  900,  285,  option("Frame3")},
    {18, "IRFactor(3)", ControlKind::Option,  "363",                                135,  1080, 900,  285,  option("Frame3")},
    {19, "IRFactor(4)", ControlKind::Option,  "362",                                1620, 270,  900,  285,  option("Frame3")},
    {20, "IRFactor(5)", ControlKind::Option,  "361",                                1620, 540,  900,  285,  option("Frame3")},
    {21, "IRFactor(6)", ControlKind::Option,  "360",                                1620, 810,  900,  285,  option("Frame3")},
    {22, "Label3",      ControlKind::Label,   " Change the currency symbol ",       120,  3780, 2895, 285,  looks::captionPanel},
};
// clang-format on

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
bool isDoubleQuote(const QKeyEvent& key) {
    return key.text() == QLatin1String("\"");
}

// A key that types something (a character or Backspace), as opposed to Tab,
// Escape and the keys that only move.
bool typesCharacter(const QKeyEvent& key) {
    if (key.text().isEmpty())
        return false;
    return key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab && key.key() != Qt::Key_Escape;
}

// Selects button `index` of a group; an index outside the group selects none.
void select(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
}

} // namespace

PersonalizeDialog::PersonalizeDialog(AppState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("ChangeFnt");
    form_ = std::make_unique<ui::Form>(*this, PersonalizeWindow, PersonalizeControls);
    symbol_ = form_->get<QLineEdit>("InSy");
    name_ = form_->get<QLineEdit>("InMyName");
    symbol_->installEventFilter(this);
    name_->installEventFilter(this);

    PersistentSettings& settings = state_.settings;
    connect(form_->group("CPeriod"), &QButtonGroup::idClicked, this,
            [&settings](int i) { settings.defaultCompounding = static_cast<std::int16_t>(i); });
    connect(form_->group("PtrFt"), &QButtonGroup::idClicked, this,
            [&settings](int i) { settings.printerFontChoice = static_cast<std::int16_t>(i); });
    // The day-count row applies as soon as it is chosen, so leaving the
    // dialog in any way keeps the index and its values together.
    connect(form_->group("IRFactor"), &QButtonGroup::idClicked, this,
            [this](int i) { state_.dayCount.apply(i); });
    connect(form_->get<QPushButton>("ExitFonts"), &QPushButton::clicked, this,
            &PersonalizeDialog::save);
    load();
}

PersonalizeDialog::~PersonalizeDialog() = default;

void PersonalizeDialog::load() {
    const PersistentSettings& settings = state_.settings;
    select(form_->group("CPeriod"), settings.defaultCompounding);
    select(form_->group("IRFactor"), state_.dayCount.daysIndex());
    select(form_->group("PtrFt"), settings.printerFontChoice);
    symbol_->setText(QString::fromStdString(RightAlign(settings.currencySymbol.toStdString(), 2)));
    name_->setText(settings.userName);
    editStarted_ = false;
}

bool PersonalizeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (watched == symbol_)
            return symbolKey(key);
        if (watched == name_)
            return nameKey(key);
    } else if (event->type() == QEvent::MouseButtonPress && watched == symbol_) {
        // A click into the symbol box starts a new entry at once.
        editStarted_ = true;
        symbol_->clear();
    } else if (event->type() == QEvent::FocusIn && watched == name_) {
        return enterName(static_cast<QFocusEvent&>(*event));
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == symbol_)
            leaveSymbol();
        else if (watched == name_)
            leaveName();
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here.
bool PersonalizeDialog::symbolKey(QKeyEvent& key) {
    if (isDoubleQuote(key))
        return true;
    if (isEnter(key)) {
        name_->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The first key typed replaces the shown symbol; navigation keys do not count.
    if (typesCharacter(key) && !editStarted_) {
        symbol_->clear();
        editStarted_ = true;
    }
    return false;
}

// The name box has no replace-on-type: a line edit entered by Tab selects
// its whole text, and so does a dialog giving its first box the focus when
// it opens, so the first key typed would erase the saved name. The box is
// entered instead with the cursor at the end and nothing selected.
bool PersonalizeDialog::enterName(QFocusEvent& focus) {
    const Qt::FocusReason reason = focus.reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason)
        return false;
    name_->deselect();
    name_->end(false);
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(name_, &plain);
    return true;
}

bool PersonalizeDialog::nameKey(QKeyEvent& key) {
    if (isDoubleQuote(key))
        return true;
    if (isEnter(key)) {
        form_->get<QPushButton>("ExitFonts")->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void PersonalizeDialog::leaveSymbol() {
    if (!editStarted_)
        return;
    symbol_->setText(QString::fromStdString(RightAlign(symbol_->text().toStdString(), 2)));
    editStarted_ = false;
}

void PersonalizeDialog::leaveName() {
    state_.settings.userName = name_->text();
    editStarted_ = false;
}

void PersonalizeDialog::save() {
    if (closing_)
        return;
    closing_ = true;
    // A box left by an access key has not seen its focus go: take its text now.
    if (symbol_->hasFocus())
        leaveSymbol();
    leaveName();

    // The fill blank of the right-aligned box is not part of the symbol.
    QString symbol = symbol_->text();
    while (symbol.startsWith(' '))
        symbol.remove(0, 1);
    state_.settings.currencySymbol = symbol;
    const SettingsSave save = WriteSettings(state_);
    saved_ = save.saved;
    // The choices stay in force for this run; the user learns that the file
    // kept its old content before the dialog closes.
    if (!saved_)
        ui::MessageBox::show(
            this, "The settings could not be saved.\r\n\r\n" + save.path + "\r\n" + save.reason,
            "Personalize", ui::Buttons::Ok, ui::Icon::Information);
    accept();
}

void PersonalizeDialog::reject() {
    save();
}

} // namespace fernmoor
