#pragma once
// What sets the mortgage tables window and the personal loan tables window
// apart: one window class (TableWindow) is given one of these two profiles.

#include "money/Money.h"
#include "present/ControlDescriptions.h"
#include "present/TablePresentation.h"

#include "ui/Layout.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace fernmoor {

/// One line of the quick help, the number of CR LF pairs after it, and the
/// controls (names separated by blanks) whose use the line describes.
struct HelpLine {
    const char* text;
    int lineBreaks;
    const char* describes = "";
};

struct TableWindowProfile {
    const char* objectName;
    const char* storedCaption; ///< the caption in the layout, replaced on load
    const char* caption;       ///< the caption set on load

    // The controls that differ by name or place.
    const char* calcName;
    const char* helpName;
    const char* printName;
    const char* gridName;
    int printLeft;
    ui::ControlRow allOption;        ///< Option1
    ui::ControlRow annualOption;     ///< Option2
    int showPanelHeight;             ///< Label12
    const char* principalCaption;    ///< Label1, set on load
    const char* termCaption;         ///< Label3, set on load
    const char* totalPaidCaption;    ///< Label8
    const char* finalPaymentCaption; ///< Label11
    /// Tab positions of Label14, PeriodicR, Label15 and InDays.
    std::array<int, 4> rateAndDaysTabs;

    // Opening values.
    TermUnit termUnit;
    Money principal;
    const char* principalText; ///< after the currency symbol
    Money termYears;
    const char* termText;
    std::span<const char* const> termItems;
    bool usesDefaultCompounding;
    const char* loadFirstHeader; ///< header of grid column 0 on load (yearly table)

    // Hand-offs to the graph window.
    const char* chartTitle;
    int chartCaller;

    std::span<const HelpLine> help;
    bool helpStartsWithLineBreak;
};

extern const TableWindowProfile MortgageTablesProfile;
extern const TableWindowProfile PersonalLoanTablesProfile;

/// The window's own settings (stored caption, position, size, background, font).
ui::WindowLayout TableWindowLayout(const TableWindowProfile& profile);
/// The controls of the window described by `profile`, in tab order.
std::vector<ui::ControlRow> TableWindowControls(const TableWindowProfile& profile);

/// The quick help as one text: the lines with their CR LF pairs.
std::string HelpText(const TableWindowProfile& profile);

/// What the quick help says of each control it describes.
ControlDescriptions HelpDescriptions(const TableWindowProfile& profile);

} // namespace fernmoor
