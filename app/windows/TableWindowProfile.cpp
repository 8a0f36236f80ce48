/*
 * Holds what sets the mortgage window apart from the personal loan window, and turns either
 * profile into a window layout, a control list, a help text and control descriptions. Both windows
 * share one control table; the profile fills in the names, captions, tab numbers and the few
 * positions that differ. The help arrays serve three ends: their texts are joined for the help
 * box, their line breaks place the example values beside the value boxes, and their control names
 * attach the same sentences to the controls.
 */
#include "app/windows/TableWindowProfile.h"

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

constexpr ui::Look windowFont(ui::Colour back) {
    return {.back = back, .font = ui::FontChoice::Window};
}
// The text colour is a parameter for the sake of InDays, which is red; the other computed cells
// take the default.
constexpr ui::Look computedCell(ui::Colour text = ui::Colour::Default) {
    return {.text = text, .border = true, .align = ui::Align::Centre};
}

constexpr const char* MortgageTerms[] = {"25", "30", "40"};
constexpr const char* LoanTerms[] = {"24", "36", "48", "60"};

// Each entry is a text, the number of line breaks after it and, where given, the controls it
// describes, their names separated by spaces. Entries 1 to 3 must stay the three example values,
// because TableWindow::showHelpText finds them by index. The first two need equal breaks, here 4
// and 4, since one pitch is used from the first value to the last.
constexpr HelpLine MortgageHelp[] = {
    {"To change any pre-programmed number, click on yellow box, type in your own, then "
     "'Calculate'. Results shown in white cells.  Read 'How to Use Programs' for details.",
     2, "InPrincipal InRate InTerm"},
    {"100,000.00", 4},
    {"         10%", 4},
    {"          25", 3},
    {"Click down arrow to select different compound interest periods.", 1, "Comperiod"},
    {"American = Monthly.  Canadian = Semi-Annual.", 2, "Comperiod"},
    {"Click down arrow to select different payment frequencies.", 1, "FreqPmt"},
    {"Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + "
     "Interest. Mortgage retired earlier.",
     2, "FreqPmt"},
    {"Select option to show all payments or just the annual table.", 2, "Option1 Option2"},
    {"Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for numbers.", 2,
     "DateNumber"},
    {"Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all "
     "changes, 'Erase all' sets all cells to 0. Effects all calculations unless Amortization "
     "changed or 'Erase all'. Amounts added at start of that year to Principal Payment.",
     0, "AddPrePay"},
};

// With the leading line break of its profile, the values fall on paragraphs 3, 7 and 11, counted
// from 0. The sentence on payment frequency is split over two entries to indent its second half,
// and both name FreqPmt so that neither half is lost from the description.
constexpr HelpLine LoanHelp[] = {
    {"                          How to use for Car, Consumer or Personal loans.", 2},
    {"10,000.00", 4},
    {"         10%", 4},
    {"          60", 4},
    {"Monthly.   Almost all Loans are based on monthly compounding.", 4, "Comperiod"},
    {"Monthly.   Normally all Loans are based on one payment each month during the", 1, "FreqPmt"},
    {"               payback period.", 2, "FreqPmt"},
    {" All.         Select option to show all payments or just the annual table.", 3,
     "Option1 Option2"},
    {"Click 'View Payment dates' to show dates, toggles to 'View Payment No.' for numbers.", 2,
     "DateNumber"},
    {"Normally financial institutions do not allow additional payments. Use if allowed.", 1,
     "AddPrePay"},
};

} // namespace

// The control names given here are used both to create the controls and to look them up in
// TableWindow, so they can be changed in this one place. The opening principal and term are each
// stated twice, as a number and as the text for the box; change both together. The initialisers
// must keep the order of the struct's fields.
const TableWindowProfile MortgageTablesProfile{
    .objectName = "CdnMort",
    .storedCaption = "",
    .caption = "Mortgage Tables",
    .calcName = "Calc4",
    .helpName = "Help4",
    .printName = "Ptr3",
    .gridName = "Grid4",
    .printLeft = 2205,
    .allOption = {5, "Option1", ControlKind::Option, " All ", 30, 5040, 630, 195, looks::yellow},
    .annualOption = {6, "Option2", ControlKind::Option, " Annual ", 840, 5040, 1005, 195,
                     looks::yellow},
    .showPanelHeight = 555,
    .principalCaption = " Principal amount of     mortgage.",
    .termCaption = " Amortization period     in years.",
    .totalPaidCaption = " Total paid over   life of mortgage.",
    .finalPaymentCaption = " No. of years to    final payment.",
    .rateAndDaysTabs = {33, 34, 35, 36},
    .termUnit = TermUnit::Years,
    .principal = Money::fromUnits(100000 * Money::Scale),
    .principalText = "100,000.00",
    .termYears = Money::fromUnits(25 * Money::Scale),
    .termText = "            25",
    .termItems = MortgageTerms,
    .usesDefaultCompounding = true,
    .loadFirstHeader = " Year Number",
    .chartTitle = "Mortgage balance at start of each Year",
    .chartCaller = 4,
    .help = MortgageHelp,
    .helpStartsWithLineBreak = false,
};

// The term is typed in months but termYears holds years, so the opening text 48 goes with 4. The
// tab numbers put the days cell first, at 33, followed by the rate caption, the rate cell and the
// days caption at 34 to 36.
const TableWindowProfile PersonalLoanTablesProfile{
    .objectName = "Loans",
    .storedCaption = "Personal Loan Table",
    .caption = "Personal Loan Tables",
    .calcName = "Calc2",
    .helpName = "Help2",
    .printName = "Ptr2",
    .gridName = "Grid2",
    .printLeft = 2190,
    .allOption = {5, "Option1", ControlKind::Option, "All ", 90, 5070, 585, 195, looks::yellow},
    .annualOption = {6, "Option2", ControlKind::Option, "Annual", 930, 5070, 945, 195,
                     looks::yellow},
    .showPanelHeight = 615,
    .principalCaption = " Principal amount of     the loan.",
    .termCaption = " Payback period of       the loan in months.",
    .totalPaidCaption = " Total paid over   life of the loan.",
    .finalPaymentCaption = " No. of months to  final payment.",
    .rateAndDaysTabs = {34, 35, 36, 33},
    .termUnit = TermUnit::Months,
    .principal = Money::fromUnits(20000 * Money::Scale),
    .principalText = "20,000.00",
    .termYears = Money::fromUnits(4 * Money::Scale),
    .termText = "            48",
    .termItems = LoanTerms,
    .usesDefaultCompounding = false,
    .loadFirstHeader = " Payment Year",
    .chartTitle = "Personal Loan balance at start of each Year",
    .chartCaller = 2,
    .help = LoanHelp,
    .helpStartsWithLineBreak = true,
};

// Both windows get the same rectangle, colour and font. The stored caption serves only until the
// TableWindow constructor sets the profile's own caption as the title.
ui::WindowLayout TableWindowLayout(const TableWindowProfile& profile) {
    return {
        profile.storedCaption, {60, 345, 9510, 6825}, ui::Colour::Cyan, ui::FontChoice::SansBold};
}

// Lists the controls of either window. The help box and the grid have the same rectangle, with the
// help box hidden at the start, so a change to one must be made to the other. The five entry boxes
// stand 810 apart from top to top; showHelpText measures the first gap on the finished window, so
// moving those boxes also moves the help's example values.
std::vector<ui::ControlRow> TableWindowControls(const TableWindowProfile& p) {
    // Unpacked in the order rate caption, rate cell, days caption, days cell. Each profile must
    // use 33 to 36 once each, since the fixed rows take the numbers up to 32.
    const auto& [rateTab, rateCellTab, daysTab, daysCellTab] = p.rateAndDaysTabs;
    // clang-format off
    return {
        {0,  "InPrincipal", ControlKind::TextBox,       "",                     135,  1170, 1680, 315, looks::yellow},
        {1,  "InRate",      ControlKind::DropDownCombo, "",                     135,  1980, 1680, 315, looks::yellow},
        {2,  "InTerm",      ControlKind::DropDownCombo, "",                     135,  2790, 1680, 315, looks::yellow},
        {3,  "Comperiod",   ControlKind::DropDownList,  "      Monthly",        135,  3600, 1680, 315, looks::yellow},
        {4,  "FreqPmt",     ControlKind::DropDownList,  "      Monthly",        135,  4410, 1680, 315, looks::yellow},
        p.allOption,
        p.annualOption,
        {7,  "DateNumber",  ControlKind::Button,        "&View Payment dates",  30,   5430, 1875, 375, windowFont(ui::Colour::Default)},
        {8,  "AddPrePay",   ControlKind::Button,        "&Additional Payments", 30,   5850, 1875, 375, windowFont(ui::Colour::Cyan)},
        {9,  p.calcName,    ControlKind::Button,        "&Calculate",           7785, 6390, 1455, 375, looks::cyan},
        {10, p.helpName,    ControlKind::Button,        "Quick &Help",          5985, 6390, 1455, 375, looks::cyan},
        {11, "Graphs",      ControlKind::Button,        "&Show Graph",          4095, 6390, 1500, 375, looks::cyan},
        {12, p.printName,   ControlKind::Button,        " To &Printer",         p.printLeft, 6390, 1455, 375, looks::cyan},
        {13, "ExitButt",    ControlKind::Button,        "E&xit to Menu",        225,  6390, 1545, 375, looks::cyan},
        {14, "TotSavd",     ControlKind::Label,         "",                     8100, 450,  1320, 240, computedCell()},
        {15, "InMonthPI",   ControlKind::Label,         "",                     5040, 450,  1410, 240, looks::resultCell},
        {16, "TxtBox",      ControlKind::MultiLineBox,  "",                     1935, 720,  7575, 5595, {.back = ui::Colour::Cyan, .hidden = true}},
        {17, "Label1",      ControlKind::Label,         " ",                    0,    720,  1950, 825, looks::captionPanel},
        {18, "Label2",      ControlKind::Label,         "",                     0,    1530, 1950, 825, looks::captionPanel},
        {19, "Label3",      ControlKind::Label,         "",                     0,    2340, 1950, 825, looks::captionPanel},
        {20, "Label4",      ControlKind::Label,         " Principal+Interest   payment.", 4905, 0, 1650, 735, looks::captionPanel},
        {21, "Label5",      ControlKind::Label,         " Total interest      savings.",  8010, 0, 1500, 735, looks::captionPanel},
        {22, "Label6",      ControlKind::Label,         " Interest compounding  periods per year.", 0, 3150, 1950, 825, looks::captionPanel},
        {23, p.gridName,    ControlKind::Grid,          "",                     1935, 720,  7575, 5595},
        {24, "Label7",      ControlKind::Label,         "",                     0,    6300, 9510, 525, looks::buttonStrip},
        {25, "Label8",      ControlKind::Label,         p.totalPaidCaption,     6525, 0,    1500, 735, looks::captionPanel},
        {26, "AllPayments", ControlKind::Label,         "",                     6615, 450,  1350, 240, looks::resultCell},
        {27, "Label9",      ControlKind::Label,         " No. of payments  each year.", 1935, 0, 1525, 735, looks::captionPanel},
        {28, "NumPmtsYear", ControlKind::Label,         "",                     2070, 450,  1260, 240, looks::resultCell},
        {29, "Label10",     ControlKind::Label,         " Frequency and type    of each payment.", 0, 3960, 1950, 825, looks::captionPanel},
        {30, "Label11",     ControlKind::Label,         p.finalPaymentCaption,  3420, 0,    1530, 735, looks::captionPanel},
        {31, "EndMortYear", ControlKind::Label,         "",                     3555, 450,  1260, 240, looks::resultCell},
        {32, "Label12",     ControlKind::Label,         " Show Payments.",      0,    4770, 1950, p.showPanelHeight, looks::captionPanel},
        {rateTab,     "Label14",   ControlKind::Label,  " Interest rate   factor.", 720, 0, 1230, 735, looks::captionPanel},
        {rateCellTab, "PeriodicR", ControlKind::Label,  "",                     765,  450,  1140, 240, computedCell()},
        {daysTab,     "Label15",   ControlKind::Label,  " Days     in year.",   0,    0,    735,  735, looks::captionPanel},
        {daysCellTab, "InDays",    ControlKind::Label,  "",                     45,   450,  645,  240, computedCell(ui::Colour::Red)},
    };
    // clang-format on
}

// Writes the breaks after each text, so an entry with 2 is followed by one empty line and an entry
// with 0 ends the text without a break, as the last mortgage entry does. The breaks must be CR LF,
// the line end ShowQuickHelp expects.
std::string HelpText(const TableWindowProfile& profile) {
    std::string text = profile.helpStartsWithLineBreak ? "\r\n" : "";
    for (const HelpLine& line : profile.help) {
        text += line.text;
        for (int i = 0; i < line.lineBreaks; ++i)
            text += "\r\n";
    }
    return text;
}

// Entries are passed on in help order, including those that name no control, such as the example
// values. The texts are the same ones the help box shows, so rewording the help also changes the
// descriptions the window gives its controls.
ControlDescriptions HelpDescriptions(const TableWindowProfile& profile) {
    ControlDescriptions described;
    for (const HelpLine& line : profile.help)
        AddToDescriptions(described, line.describes, line.text);
    return described;
}

} // namespace fernmoor
