/*
 * Pairs a name with a factory for each window, so a test can walk the list and build any of them
 * from its own AppState. Windows built from the state alone, or from nothing, share two templates;
 * the others supply their arguments in a lambda. Factories that ignore the state still accept it,
 * to keep one signature.
 */
#include "AllWindows.h"

#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/BackgroundWindow.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/MainMenu.h"
#include "app/windows/PaymentDateDialog.h"
#include "app/windows/PersonalizeDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/TableWindow.h"
#include "engine/ExtraPayments.h"

namespace fernmoor::test {

namespace {

template <class W> MakeWindow withState() {
    return [](AppState& state) { return std::make_unique<W>(state); };
}
template <class W> MakeWindow withoutState() {
    return [](AppState&) { return std::make_unique<W>(); };
}

const std::pair<const char*, MakeWindow> Windows[] = {
    {"MenuMain", withState<MainMenu>()},
    {"bakgnd", withoutState<BackgroundWindow>()},
    {"ChangeFnt", withState<PersonalizeDialog>()},
    {"NamInput", withoutState<PrintHeadingDialog>()},
    {"PrePay",
     [](AppState&) {
         // Static, so the payments outlive this call even if the dialog keeps a reference; every
         // "PrePay" dialog shares this one object.
         static ExtraPayments payments;
         return std::make_unique<AdditionalPaymentsDialog>(payments, 25.0);
     }},
    {"MortComp", withState<ComparisonWindow>()},
    {"DateInput",
     [](AppState& state) {
         return std::make_unique<PaymentDateDialog>(state.firstPayDate, *state.clock);
     }},
    {"CdnMort",
     [](AppState& state) { return std::make_unique<TableWindow>(state, MortgageTablesProfile); }},
    {"Loans",
     [](AppState& state) {
         return std::make_unique<TableWindow>(state, PersonalLoanTablesProfile);
     }},
    {"Graphics",
     [](AppState& state) {
         GraphRequest request;
         request.caller = ChartCaller::MortgageTables;
         return std::make_unique<GraphWindow>(state, std::move(request));
     }},
};

} // namespace

// The span views a static array, so callers may keep it.
std::span<const std::pair<const char*, MakeWindow>> AllWindows() {
    return Windows;
}

} // namespace fernmoor::test
