// The conversion step: from a changed amount text to the new result text in the dialog (without
// painting, as the dialog is not shown), and its parts, each beside a plain-library reference.
#include "comparison.h"

#include "app/briskodlg.h"
#include "conversion/amountformat.h"
#include "conversion/amountreading.h"
#include "conversion/regionalseparator.h"
#include "platform/profilelocation.h"
#include "resources/resource.h"
#include "tests/fixtures/programdir.h"

#include <QLineEdit>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Neighbouring entries differ, also from the last back to the first, so each setText in the loops
// changes the field; QLineEdit emits no textChanged for a text it already holds.
const QString kAmounts[] = {QStringLiteral("100"), QStringLiteral("1.234,5"),
                            QStringLiteral("98765,43")};

void ConversionStepInDialog(benchmark::State& state)
{
    OverrideProfileFilePath(std::filesystem::temp_directory_path() / "dornavel-bench.INI");
    OverrideRegionalDecimalSeparator(",");
    const ProgramDir programDir;
    CBriskoDlg dialog;
    dialog.Create();
    auto* amount = dialog.DlgItem<QLineEdit>(IDC_AMOUNT);
    std::size_t i = 0;
    for (auto _ : state)
        amount->setText(kAmounts[i++ % 3]);
    // Read once after the loop, so fetching the result text adds nothing to the time of a step.
    benchmark::DoNotOptimize(dialog.DlgItem<QLineEdit>(IDC_RESULT)->text());
}

// The widget work the step cannot avoid: the amount's new text and the result's new text.
void TwoFieldTexts(benchmark::State& state)
{
    QLineEdit amount;
    QLineEdit result;
    std::size_t i = 0;
    for (auto _ : state) {
        amount.setText(kAmounts[i % 3]);
        // The result runs one entry ahead, so both fields get a new text on each pass: for i = 2
        // the amount gets 98765,43 and the result 100.
        result.setText(kAmounts[(i + 1) % 3]);
        ++i;
    }
}

const double kValues[] = {51.12918811962185, 1234567.891, -0.001, 8507.181094471402};

void FormatAmountLocalised(benchmark::State& state)
{
    OverrideRegionalDecimalSeparator(",");
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatAmount(kValues[i++ % 4], 2, true, true));
}

void SnprintfTwoDecimals(benchmark::State& state)
{
    char text[128];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.2f", kValues[i++ % 4]);
        benchmark::DoNotOptimize(text);
    }
}

const char* const kTexts[] = {"100", "1.234,5", "98765,43", "-0,001"};

void ReadAmountWithThousands(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAmountText(kTexts[i++ % 4], 2, true));
}

void Strtod(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(kTexts[i++ % 4], nullptr));
}

// The lambda runs while the constant is initialised, before main, so the comparisons are
// registered by the time main runs them.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterComparison("conversion step in the dialog", ConversionStepInDialog,
                       "two QLineEdit::setText", TwoFieldTexts);
    RegisterComparison("FormatAmount (localised, grouped)", FormatAmountLocalised, "snprintf %.2f",
                       SnprintfTwoDecimals);
    RegisterComparison("ReadAmountText (thousands points)", ReadAmountWithThousands, "strtod",
                       Strtod);
    return true;
}();

} // namespace
