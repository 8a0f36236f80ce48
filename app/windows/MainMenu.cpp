#include "app/windows/MainMenu.h"

#include "app/windows/AboutBox.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/HelpLauncher.h"
#include "app/windows/PersonalizeDialog.h"
#include "app/windows/ProgramIcon.h"
#include "app/windows/TableWindow.h"

#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

const ui::WindowLayout MenuWindow{"Fernmoor", {60, 345, 9510, 6825}, ui::Colour::Blue};

constexpr ui::Look nameLabel{.back = ui::Colour::Cyan,
                             .text = ui::Colour::Black,
                             .border = true,
                             .align = ui::Align::Centre,
                             .hidden = true,
                             .fitWidth = true};
constexpr ui::Look greyPanel{.back = ui::Colour::LightGrey, .border = true};
constexpr ui::Look titlePanel{.back = ui::Colour::Black,
                              .text = ui::Colour::Red,
                              .font = ui::FontChoice::Title,
                              .border = true,
                              .align = ui::Align::Centre};

// A column of seven buttons on a cyan panel over a grey one, under the title.
// clang-format off
const ui::ControlRow MenuControls[] = {
    {0,  "MortCalc",      ControlKind::Button, "Mortgage &Tables",        3480, 1500, 2800, 450,  looks::cyan},
    {1,  "CompMort",      ControlKind::Button, "Mortgage &Comparisons",   3480, 2100, 2800, 450,  looks::cyan},
    {2,  "PersonalLoans", ControlKind::Button, "Personal &Loan Tables",   3480, 2700, 2805, 450},
    {3,  "HowUse",        ControlKind::Button, "&How to Use the Program", 3480, 3300, 2800, 450,  looks::cyan},
    {4,  "About1",        ControlKind::Button, "&About...",               3480, 3900, 2800, 450,  looks::cyan},
    {5,  "PtrFnt",        ControlKind::Button, "&Personalize Settings",   3480, 4500, 2800, 450,  looks::cyan},
    {6,  "EndMort",       ControlKind::Button, "E&xit Program",           3480, 5100, 2800, 450,  looks::cyan},
    {7,  "MyName",        ControlKind::Label,  "",                        4775, 6360, 135,  225,  nameLabel},
    {8,  "Label1",        ControlKind::Label,  "",                        630,  210,  8415, 765,  greyPanel},
    {9,  "Label2",        ControlKind::Label,  "Fernmoor",                690,  270,  8295, 645,  titlePanel},
    {10, "Label3",        ControlKind::Label,  "",                        2790, 1260, 4140, 4545, greyPanel},
    {11, "Label4",        ControlKind::Label,  "",                        2870, 1350, 3975, 4365, looks::captionPanel},
};
// clang-format on

} // namespace

MainMenu::MainMenu(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("MenuMain");
    setWindowIcon(ProgramIcon());
    form_ = std::make_unique<ui::Form>(*this, MenuWindow, MenuControls);
    showUserName();

    // The mortgage tables cover the menu, which stays open beneath them; the
    // personal loan tables and the comparisons hide it.
    connect(form_->get<QPushButton>("MortCalc"), &QPushButton::clicked, this,
            [this] { openTables(mortgageTables_, MortgageTablesProfile); });
    connect(form_->get<QPushButton>("PersonalLoans"), &QPushButton::clicked, this, [this] {
        hide();
        openTables(loanTables_, PersonalLoanTablesProfile);
    });
    connect(form_->get<QPushButton>("CompMort"), &QPushButton::clicked, this,
            &MainMenu::openComparisons);
    connect(form_->get<QPushButton>("HowUse"), &QPushButton::clicked, this,
            [this] { OpenHelp(state_, this); });
    connect(form_->get<QPushButton>("About1"), &QPushButton::clicked, this,
            [this] { ShowAbout(this); });
    connect(form_->get<QPushButton>("PtrFnt"), &QPushButton::clicked, this, &MainMenu::personalize);
    connect(form_->get<QPushButton>("EndMort"), &QPushButton::clicked, this, &QWidget::close);
}

MainMenu::~MainMenu() {
    delete comparisons_;
    delete mortgageTables_;
    delete loanTables_;
}

ComparisonWindow* MainMenu::comparisons() const {
    return comparisons_;
}

TableWindow* MainMenu::mortgageTables() const {
    return mortgageTables_;
}

TableWindow* MainMenu::personalLoanTables() const {
    return loanTables_;
}

// The comparisons window hides the menu.
void MainMenu::openComparisons() {
    hide();
    if (!comparisons_) {
        comparisons_ = new ComparisonWindow(state_);
        watch(*comparisons_);
    }
    bringUp(*comparisons_);
}

void MainMenu::openTables(QPointer<TableWindow>& window, const TableWindowProfile& profile) {
    if (!window) {
        window = new TableWindow(state_, profile);
        watch(*window);
    }
    bringUp(*window);
}

// A work window goes when it is left, and the menu comes back. The window
// is forgotten at once: it is deleted only once the events in hand are
// done, and a menu press among them must open a new window, not show the
// one on its way out.
void MainMenu::watch(WorkWindow& window) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    connect(&window, &WorkWindow::exited, this, [this, left = &window] {
        if (comparisons_ == left)
            comparisons_ = nullptr;
        if (mortgageTables_ == left)
            mortgageTables_ = nullptr;
        if (loanTables_ == left)
            loanTables_ = nullptr;
        bringUp(*this);
    });
}

void MainMenu::bringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void MainMenu::showUserName() {
    auto* name = form_->get<ui::Label>("MyName");
    const QString& userName = state_.settings.userName;
    if (userName.isEmpty()) {
        name->hide();
        return;
    }
    // A little room inside the border, so the letters do not touch it.
    name->setInnerMargin(form_->scale().toPixels(45));
    name->setText(userName);
    name->show();
    name->raise();
}

void MainMenu::personalize() {
    hide();
    PersonalizeDialog dialog(state_, this);
    ui::runModal(dialog);
    if (dialog.saved())
        showUserName();
    show();
}

// The exit button and the title bar both end the program: every window
// closes and nothing is saved. While a dialog is open the end waits for it,
// since the window that opened it cannot close before it returns.
void MainMenu::closeEvent(QCloseEvent* event) {
    if (ui::holdBackCloseWhileDialogsRun(this)) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace fernmoor
